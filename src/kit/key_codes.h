#pragma once
// The Windows virtual-key codes the front ends hand the form's key
// handlers, by name, and the modifier keys held with them. The game itself
// knows only Esc (`kKeyEscape`, beside the rules in app/platform.h). The
// kit plays the board's keys (kit/board_focus.h): the digits and the
// keypad's digits whatever has the focus, and the arrows, Space and Enter
// while the board has it. The arrows, Space and Enter on a button, Tab and
// every other key are the toolkit's: each front end gives them the meaning
// they have in its toolkit (Tab moves the focus, Space or Enter presses
// the button). Digits and letters are their ASCII codes, '0'..'9' and
// 'A'..'Z'; the numeric keypad's digits have codes of their own.

#include <cstdint>

#include "app/platform.h"

namespace velmaro {

inline constexpr std::uint16_t kKeyBackspace = 8;
inline constexpr std::uint16_t kKeyTab = 9;
inline constexpr std::uint16_t kKeyReturn = 13;
inline constexpr std::uint16_t kKeySpace = 32;
inline constexpr std::uint16_t kKeyLeft = 37;
inline constexpr std::uint16_t kKeyUp = 38;
inline constexpr std::uint16_t kKeyRight = 39;
inline constexpr std::uint16_t kKeyDown = 40;
inline constexpr std::uint16_t kKeyNumpad0 = 0x60;
inline constexpr std::uint16_t kKeyNumpad1 = 0x61;
inline constexpr std::uint16_t kKeyNumpad9 = 0x69;

// The modifier keys held with a key, as flags a front end sets from its
// toolkit's: with Ctrl, Alt or Meta held a key is a shortcut, never a move.
inline constexpr unsigned kShiftHeld = 1;
inline constexpr unsigned kControlHeld = 2;
inline constexpr unsigned kAltHeld = 4;
inline constexpr unsigned kMetaHeld = 8;

}  // namespace velmaro

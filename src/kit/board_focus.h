#pragma once
// The board from the keyboard, the same on every front end. A digit key
// names a cell whatever has the focus: 1 2 3 the top row, 7 8 9 the bottom
// one, in reading order; the numeric keypad names the cells as its keys lie
// under the hand, 7 8 9 the top row. The board is also a stop of the focus,
// the last after the buttons: there a mark shows one cell, the arrow keys
// move it, and Space or Enter presses the marked cell. A key presses a cell
// exactly as the mouse does, at the cell's press point.
//
// Keys are Windows virtual-key codes, as every front end hands them to the
// form (kit/key_codes.h names them): the digit row '1'..'9', the keypad
// kKeyNumpad1..9.

#include <array>
#include <cstdint>

#include "board/screen_places.h"
#include "kit/layout.h"

namespace velmaro {

// The cell k that a digit or keypad key names, or 0 for any other key.
int cellOfKey(std::uint16_t code);
// Whether the key presses the marked cell while the board has the focus:
// Space or Enter.
bool pressesMark(std::uint16_t code);

// The mark is drawn just inside a cell's picture as the build draws it, at
// the cell's corner: a frame two pixels wide, two pixels in from the
// picture's edge, in this colour. It is the front end's, drawn over the
// board; the game never draws it and the canvas never holds it.
inline constexpr int kMarkInset = 2;
inline constexpr int kMarkThickness = 2;
inline constexpr layout::Rgb kMarkColour{0, 0, 0};

// Where the mark over cell k is drawn, its outer edge, in client pixels.
constexpr layout::Rect markPlaceOf(int k) {
  return {cellXOf(k) + kMarkInset, cellYOf(k) + kMarkInset, kCellPictureWidth - 2 * kMarkInset,
          kCellPictureHeight - 2 * kMarkInset};
}

// The four sides of a frame `thickness` wide whose outer edge is `frame`:
// top, bottom, then left and right between them.
constexpr std::array<layout::Rect, 4> frameSides(layout::Rect frame, int thickness) {
  const int inside = frame.height - 2 * thickness;
  return {{{frame.x, frame.y, frame.width, thickness},
           {frame.x, frame.y + frame.height - thickness, frame.width, thickness},
           {frame.x, frame.y + thickness, thickness, inside},
           {frame.x + frame.width - thickness, frame.y + thickness, thickness, inside}}};
}

// The cell the board's mark is on. It starts on the centre and stays where
// it was left while the focus is elsewhere.
class BoardFocus {
 public:
  constexpr int cell() const { return cell_; }
  constexpr layout::Rect markPlace() const { return markPlaceOf(cell_); }

  // An arrow key moves the mark one cell that way; at the board's edge it
  // stays. False for any other key.
  bool move(std::uint16_t code);

 private:
  int cell_ = 5;
};

}  // namespace velmaro

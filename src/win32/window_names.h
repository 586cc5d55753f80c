#pragma once
// How the window and its controls are known to Windows: the window class of
// the game's window and the child-window identifiers of its controls. Tools
// that look at a running game find them by these.

#include "kit/layout.h"

namespace velmaro {

inline constexpr wchar_t kFormClass[] = L"TForm1";

// Clear of IDOK (1) and IDCANCEL (2), which Windows gives meanings of its own.
constexpr int controlId(layout::ControlId control) { return 101 + control; }
// The text screen readers are told what each event came to, past the controls.
inline constexpr int kSaidId = 101 + static_cast<int>(layout::kControls.size());

}  // namespace velmaro

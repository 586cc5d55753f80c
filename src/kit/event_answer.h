#pragma once
// What an event of the window system comes to, worked out by the kit once
// the form's handler has run to its end: a front end shows and tells what it
// says, and works none of it out itself.

#include <optional>
#include <string>
#include <vector>

#include "kit/layout.h"

namespace velmaro {

// A stop of the focus: a button of the layout, or the board, the last stop
// after the buttons (on Win32 the window itself).
struct FocusStop {
  std::optional<layout::ControlId> button;  // none: the board

  static constexpr FocusStop board() { return {}; }
  static constexpr FocusStop on(layout::ControlId id) { return {id}; }
  constexpr bool isBoard() const { return !button; }
  constexpr bool operator==(const FocusStop&) const = default;
};

struct EventAnswer {
  // The parts of the canvas drawn, to be shown as drawn: in layout pixels,
  // and the same on the canvas at the screen's density, in its own pixels
  // (empty at scale 1). Width 0: nothing was drawn.
  layout::Rect drawn{0, 0, 0, 0};
  layout::Rect drawnDense{0, 0, 0, 0};
  // The cell the board's mark moved to, if it moved.
  std::optional<int> mark;
  // The cells k whose names changed, in order of k.
  std::vector<int> renamed;
  // What screen readers are told, politely, once; empty: nothing.
  std::string said;
  // Where the focus goes now, if it moves.
  std::optional<FocusStop> focus;
  // A key the game or the board took: the front end gives it no other meaning.
  bool taken = false;
};

}  // namespace velmaro

#pragma once
// The one matcher, for every board: a template fits a board when each cell
// holds what the template shows, or the template shows the target there and
// the cell is empty; a fit puts the computer's mark on the targets.

#include "board/cells.h"

namespace velmaro {

template <class Cell>
constexpr bool templateFits(const Cells<Cell>& onBoard, const Cells<Cell>& withTempl) {
  for (int k = 1; k <= 9; ++k) {
    const bool fits = onBoard[k] == withTempl[k] || (withTempl[k] == kTarget && onBoard[k] == kEmpty);
    if (!fits) return false;
  }
  return true;
}

// Puts `mark` on every target of the template; true when there was one.
template <class Cell>
constexpr bool markTargets(Cells<Cell>& onBoard, const Cells<Cell>& withTempl, Cell mark) {
  bool marked = false;
  for (int k = 1; k <= 9; ++k) {
    if (withTempl[k] == kTarget) {
      onBoard[k] = mark;
      marked = true;
    }
  }
  return marked;
}

}  // namespace velmaro

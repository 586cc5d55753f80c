#pragma once
// The last resort of every variant's computer: a scan of the board in a
// random direction that takes each empty cell with an even chance, and the
// second one it meets for certain. One draw gives the direction, and each
// empty cell met before the move one draw more.

#include "board/cells.h"

namespace velmaro {

// Places `mark` and returns true, or returns false when the scan ends
// without a move (no empty cell, or only one and its draw said no).
template <class Cell, class Chance>
bool randomMove(Cells<Cell>& onBoard, Cell mark, Chance& chance) {
  const bool ascending = chance.random() < 0.5;
  bool passed = false;
  for (int i = 0; i < 9; ++i) {
    const int k = ascending ? 1 + i : 9 - i;
    if (onBoard[k] != kEmpty) continue;
    if (chance.random() > 0.5 || passed) {
      onBoard[k] = mark;
      return true;
    }
    passed = true;
  }
  return false;
}

}  // namespace velmaro

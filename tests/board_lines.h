#pragma once
// What the tests ask of a board that the game itself never asks whole.

#include "board/cells.h"

namespace velmaro {

// Whether some line holds three of `value`.
template <class Cell>
constexpr bool hasLineOf(const Cells<Cell>& b, Cell value) {
  for (const Line& line : kLines)
    if (countOn(b, line, value) == 3) return true;
  return false;
}

}  // namespace velmaro

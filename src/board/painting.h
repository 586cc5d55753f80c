#pragma once
// What the three painters draw: every cell with the picture of its value, or
// (crosses giveaway) the crosses only, over whatever the screen shows there.
// Cells are visited column by column, k = 1..9.

#include "board/cells.h"
#include "board/screen_places.h"

namespace velmaro {

// Calls drawCell(value, x, y) for each cell the painter draws, with the
// corner of its picture; a cell of any other value is not drawn.
template <class Cell, class DrawCell>
constexpr void paintCells(const Cells<Cell>& cells, bool crossesOnly, DrawCell&& drawCell) {
  for (int k = 1; k <= 9; ++k) {
    const Cell value = cells[k];
    const bool drawn = value == kCross || (!crossesOnly && (value == kEmpty || value == kNought));
    if (drawn) drawCell(static_cast<CellValue>(value), cellXOf(k), cellYOf(k));
  }
}

}  // namespace velmaro

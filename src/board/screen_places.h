#pragma once
// Where things are drawn in the window's client area.

#include "board/cells.h"

namespace velmaro {

inline constexpr int kBoardX = 20;  // top-left corner of the board background
inline constexpr int kBoardY = 60;

// Top-left corner of a cell's image: 86 pixels apart across, 80 down.
constexpr int cellX(int col) { return 44 + (col - 1) * 86; }
constexpr int cellY(int row) { return 78 + (row - 1) * 80; }
constexpr int cellXOf(int k) { return cellX(columnOf(k)); }
constexpr int cellYOf(int k) { return cellY(rowOf(k)); }

// The cell whose image has its corner at (x, y), or 0 if none has.
constexpr int cellAtCorner(int x, int y) {
  for (int k = 1; k <= 9; ++k)
    if (cellXOf(k) == x && cellYOf(k) == y) return k;
  return 0;
}

}  // namespace velmaro

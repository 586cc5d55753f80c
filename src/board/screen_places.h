#pragma once
// Where things are in the window's client area: the board and the cells'
// pictures as they are drawn, and the grid a press on the board is read by.

#include "board/cells.h"

namespace velmaro {

inline constexpr int kBoardX = 20;  // top-left corner of the board background
inline constexpr int kBoardY = 60;
// The sizes of the pictures as the build draws them: the board background,
// and each cell's picture.
inline constexpr int kBoardPictureWidth = 300, kBoardPictureHeight = 270;
inline constexpr int kCellPictureWidth = 80, kCellPictureHeight = 74;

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

// A press counts only inside this rectangle, edges included. Inside it the
// columns are 88 pixels wide from x = 25 and the rows 85 high from y = 70,
// not the pictures' spacing: the press grid and the pictures disagree, so
// the corner of a bottom-row picture presses the middle row.
inline constexpr int kPressLeft = 30;
inline constexpr int kPressTop = 65;
inline constexpr int kPressRight = 300;
inline constexpr int kPressBottom = 310;
inline constexpr int kPressGridX = 25;
inline constexpr int kPressGridY = 70;
inline constexpr int kPressColumnWidth = 88;
inline constexpr int kPressRowHeight = 85;

// The column and row a press at x or y falls in, each quotient taken as a
// real number and truncated toward zero, so that y 65..69 is still row 1.
// x 289..300 gives column 4, right of the board.
constexpr int pressColumn(int x) { return static_cast<int>((x - kPressGridX) / double{kPressColumnWidth}) + 1; }
constexpr int pressRow(int y) { return static_cast<int>((y - kPressGridY) / double{kPressRowHeight}) + 1; }

// The cell a press at client pixel (x, y) names, or 0 when it names none.
constexpr int cellAtPress(int x, int y) {
  if (y < kPressTop || y > kPressBottom || x < kPressLeft || x > kPressRight) return 0;
  const int col = pressColumn(x), row = pressRow(y);
  return col <= 3 ? cellIndex(col, row) : 0;
}

struct Point {
  int x, y;
  constexpr bool operator==(const Point&) const = default;
};

// Where to press for cell k: the middle of the pixels that press it.
constexpr Point pressPointOf(int k) {
  const int col = columnOf(k), row = rowOf(k);
  auto middle = [](int first, int last) { return (first + last) / 2; };
  auto clamp = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
  const int left = clamp(kPressGridX + (col - 1) * kPressColumnWidth, kPressLeft, kPressRight);
  const int right = clamp(kPressGridX + col * kPressColumnWidth - 1, kPressLeft, kPressRight);
  const int top = clamp(kPressGridY + (row - 1) * kPressRowHeight, kPressTop, kPressBottom);
  const int bottom = clamp(kPressGridY + row * kPressRowHeight - 1, kPressTop, kPressBottom);
  // Row 1 also takes y 65..69, above the grid's first row.
  return {middle(left, right), middle(row == 1 ? kPressTop : top, bottom)};
}

}  // namespace velmaro

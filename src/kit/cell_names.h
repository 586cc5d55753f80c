#pragma once
// The words a screen reader says for the board: each cell by its place and
// what the screen shows there ("top left, cross", "centre, empty"), and the
// cells a turn changed. Every front end names its accessible board by these.

#include <array>
#include <string>
#include <string_view>

#include "board/cells.h"
#include "kit/cell_view.h"

namespace velmaro {

// The places by row, then column, as a person reads the board.
inline constexpr std::array<std::array<std::string_view, 3>, 3> kCellPlaces{{
    {"top left", "top centre", "top right"},
    {"centre left", "centre", "centre right"},
    {"bottom left", "bottom centre", "bottom right"},
}};

constexpr std::string_view cellPlace(int k) { return kCellPlaces[rowOf(k) - 1][columnOf(k) - 1]; }

// What a cell shows, as CellView notes it: a cell with no picture of its own
// (before the first game) looks as empty as an empty one.
constexpr std::string_view cellContent(char shown) {
  return shown == 'X' ? "cross" : shown == 'O' ? "nought" : "empty";
}

inline std::string cellName(const CellView& view, int k) {
  std::string name(cellPlace(k));
  name += ", ";
  name += cellContent(view.at(k));
  return name;
}

// The marks placed between two views of the board, in reading order:
// "top left, cross; centre, nought". Empty when a new board was drawn
// (every mark gone) or nothing was placed.
inline std::string marksPlaced(const std::string& before, const CellView& after) {
  std::string said;
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 3; ++col) {
      const int k = cellIndex(col, row);
      const char now = after.at(k);
      if ((now != 'X' && now != 'O') || before[k - 1] == now) continue;
      if (!said.empty()) said += "; ";
      said += cellName(after, k);
    }
  return said;
}

}  // namespace velmaro

#pragma once
// How a cell is named to a player who cannot see the board: its place and
// what the screen shows there ("top left, cross", "centre, empty"), and the
// cells a turn changed. Every front end names its accessible board in these
// words.

#include <array>
#include <string>
#include <string_view>

#include "board/cells.h"
#include "kit/cell_view.h"

namespace velmaro {

// The cells' places, k = 1..9, down each column in turn.
inline constexpr std::array<std::string_view, 9> kCellPlaces{"top left",   "middle left",  "bottom left",
                                                             "top middle", "centre",       "bottom middle",
                                                             "top right",  "middle right", "bottom right"};

constexpr std::string_view cellPlace(int k) { return kCellPlaces[static_cast<std::size_t>(k - 1)]; }

// What a cell shows, as the cell view notes it ('X', 'O', '.' or '-'): a
// cell that shows only the board's background (before the first game) holds
// no mark, and looks as empty as an empty one.
constexpr std::string_view cellContent(char shown) {
  return shown == 'X' ? "cross" : shown == 'O' ? "nought" : "empty";
}

inline std::string cellName(int k, char shown) {
  return std::string(cellPlace(k)) + ", " + std::string(cellContent(shown));
}

inline std::string cellName(const CellView& view, int k) { return cellName(k, view.at(k)); }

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

// What screen readers are told when `result` appears: a reader does not read
// a cell again when its name changes, so the marks of the turn come first
// ("centre, cross; top left, nought. You lost!").
inline std::string resultSaid(const std::string& before, const CellView& after, std::string_view result) {
  const std::string marks = marksPlaced(before, after);
  return marks.empty() ? std::string(result) : marks + ". " + std::string(result);
}

}  // namespace velmaro

#pragma once
// How a cell is named to a player who cannot see the board: its place and
// what the screen shows there, "top left, cross". Every front end says it
// in these words.

#include <array>
#include <string>
#include <string_view>

namespace velmaro {

// The cells' places, k = 1..9, down each column in turn.
inline constexpr std::array<std::string_view, 9> kCellPlaces{"top left",   "middle left",  "bottom left",
                                                             "top middle", "centre",       "bottom middle",
                                                             "top right",  "middle right", "bottom right"};

// Cell k as the cell view shows it (`shown`: 'X', 'O', '.' or '-'). A cell
// that shows only the board's background holds no mark: it is empty.
inline std::string cellName(int k, char shown) {
  const std::string_view content = shown == 'X' ? "cross" : shown == 'O' ? "nought" : "empty";
  return std::string(kCellPlaces[k - 1]) + ", " + std::string(content);
}

}  // namespace velmaro

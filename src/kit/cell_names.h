#pragma once
// How a cell is named to a player who cannot see the board: its place and
// what the screen shows there ("top left, cross", "centre, empty"), in the
// words of kit/spoken_words.h.

#include <string>

#include "kit/cell_view.h"
#include "kit/spoken_words.h"

namespace velmaro {

inline std::string cellName(const CellView& view, int k, layout::Language language = layout::Language::english) {
  return cellName(k, view.at(k), language);
}

}  // namespace velmaro

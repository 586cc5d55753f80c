#pragma once
// What one line of the board holds, looked up in a table of every line: the
// crosses, noughts and empty cells, and which of its three cells is the last
// empty one in the line's order (the cells of every line are listed in
// rising order, so it is also the higher one).

#include <array>
#include <cstddef>

#include "board/cells.h"

namespace velmaro {

struct LineCount {
  int crosses, noughts, empties;
  int lastEmpty;  // 0 to 2, -1 for none
};

// A cell read as a digit of a line's number: kEmpty, kCross, kNought, or 3
// for a value that counts as none of them.
inline constexpr int kOtherDigit = 3;

inline constexpr std::array<LineCount, 64> kLineCounts = [] {
  std::array<LineCount, 64> counts{};
  for (int number = 0; number < 64; ++number) {
    LineCount c{0, 0, 0, -1};
    for (int i = 0; i < 3; ++i) {
      const int digit = number >> (2 * i) & 3;
      if (digit == kCross)
        ++c.crosses;
      else if (digit == kNought)
        ++c.noughts;
      else if (digit == kEmpty) {
        ++c.empties;
        c.lastEmpty = i;
      }
    }
    counts[static_cast<std::size_t>(number)] = c;
  }
  return counts;
}();

// The count of `line` on `b`, each cell read by `digitOf`, first cell lowest.
template <class Cell, class DigitOf>
constexpr LineCount countLine(const Cells<Cell>& b, const Line& line, DigitOf digitOf) {
  return kLineCounts[static_cast<std::size_t>(digitOf(b[line[0]]) | digitOf(b[line[1]]) << 2 |
                                              digitOf(b[line[2]]) << 4)];
}

}  // namespace velmaro

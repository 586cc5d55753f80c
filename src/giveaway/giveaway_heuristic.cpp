// The giveaway computer's move when no book entry fits. Every empty cell gets
// a mark from the lines through it, kept in the pattern rows (`patt1` is
// column 1, its characters rows 1 to 3):
//   '6' the higher empty cell of a line with one cross and two empty cells,
//   '7' the empty cell of a line with one cross and one nought,
//   '8' the empty cell of a line with two crosses (a cross there would lose),
//   '9' the empty cell of a line with two noughts (a nought there would lose).
// A cell keeps the highest mark its lines give it. The nought then goes to
// the first '7', else the first '6', else the first '8', else to a random
// cell.

#include <cstdint>

#include "app/main_window.h"
#include "board/line_counts.h"

namespace velmaro {
namespace {

// A value that is no mark and not empty counts as nothing.
constexpr int digitOfValue(std::int32_t value) { return value >= kEmpty && value <= kNought ? value : kOtherDigit; }

}  // namespace

void TForm1::null() {
  PatternRow* const columns[3] = {&patt1, &patt2, &patt3};
  auto mark = [&columns](int k) -> char& { return (*columns[columnOf(k) - 1])[rowOf(k) - 1]; };

  for (int k = 1; k <= 9; ++k) mark(k) = '0';
  for (const Line& line : kLines) {
    const LineCount c = countLine(pboard, line, digitOfValue);
    if (c.crosses == 3) {
      result = kPlayerLine;  // the player completed a line: no move
      return;
    }
    if (c.empties == 0) continue;
    char& m = mark(line[static_cast<std::size_t>(c.lastEmpty)]);
    if (c.crosses == 1 && c.empties == 2) {
      if (m == '0') m = '6';
    } else if (c.crosses == 1 && c.noughts == 1 && c.empties == 1) {
      if (m != '9' && m != '8') m = '7';
    } else if (c.crosses == 2 && c.empties == 1) {
      if (m != '9') m = '8';
    } else if (c.noughts == 2 && c.empties == 1) {
      m = '9';
    }
  }

  if (pboard.countEmpty() == 1) {
    pboard[pboard.firstEmpty()] = kNought;
    podd5();
    result = kBoardFull;
    return;
  }
  for (char wanted : {'7', '6', '8'}) {
    for (int k = 1; k <= 9; ++k) {
      if (pboard[k] == kEmpty && mark(k) == wanted) {
        pboard[k] = kNought;
        podd5();
        return;
      }
    }
  }
  if (randomMove(pboard, std::int32_t{kNought})) podd5();
}

}  // namespace velmaro

// The classic computer's turn: what a single line decides, the block, the
// last empty cell, and otherwise the pattern books.

#include "app/main_window.h"
#include "board/line_counts.h"

namespace velmaro {
namespace {

// A cell that holds no mark counts as empty.
constexpr int digitOf(std::uint8_t value) { return value == kCross || value == kNought ? int{value} : int{kEmpty}; }

}  // namespace

void TForm1::krescomp() {
  int block = 0;  // the empty cell of the last line of two crosses found
  for (const Line& line : kLines) {
    const LineCount c = countLine(board, line, digitOf);
    if (c.crosses == 3) {
      result = kPlayerLine;
      return;
    }
    if (c.crosses == 2 && c.empties == 1) block = line[static_cast<std::size_t>(c.lastEmpty)];
    if (c.noughts == 2 && c.empties == 1) {
      board[line[static_cast<std::size_t>(c.lastEmpty)]] = kNought;
      krespain();
      result = kComputerLine;
      return;
    }
  }
  if (block != 0) {
    board[block] = kNought;
    krespain();
    return;
  }
  if (board.countEmpty() == 1) {
    board[board.firstEmpty()] = kNought;
    krespain();
    result = kBoardFull;
    return;
  }
  kresglav();
}

}  // namespace velmaro

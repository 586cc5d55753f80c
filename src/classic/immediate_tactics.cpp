// The classic computer's turn: what a single line decides, the block, the
// last empty cell, and otherwise the pattern books.

#include "app/main_window.h"

namespace velmaro {

void TForm1::krescomp() {
  int block = 0;  // the empty cell of the last line of two crosses found
  for (const Line& line : kLines) {
    int crosses = 0, noughts = 0, empties = 0, lastEmpty = 0;
    for (int k : line) {
      if (board[k] == kCross) ++crosses;
      else if (board[k] == kNought) ++noughts;
      else { ++empties; lastEmpty = k; }
    }
    if (crosses == 3) {
      result = kPlayerLine;
      return;
    }
    if (crosses == 2 && empties == 1) block = lastEmpty;
    if (noughts == 2 && empties == 1) {
      board[lastEmpty] = kNought;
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

// The crosses giveaway game: a new game, the player's move, the computer's
// turn and the two line checks. Both sides put crosses on `board`; whoever
// completes a line of three loses.

#include "app/main_window.h"

namespace velmaro {

void TForm1::Button4Click() {
  mode = kCrossesGiveaway;
  board.clear();
  nomatch = 0;
  opener = kNotOpened;
  moved = 0;
  window_.enableButton3(true);
  window_.setLabel2("");
  // Empty cells show the background itself and the painter draws crosses
  // only, so the background alone is the empty board and hides old crosses.
  drawBackground();
}

void TForm1::kre03() {
  if (opener == kNotOpened) opener = kPlayerOpened;
  std::uint8_t& cell = board.at(clickcol, clickrow);
  if (cell != kEmpty) return;
  window_.enableButton3(false);
  cell = kCross;
  bpodd5();
  result = kGoesOn;
  bpodd6();
  if (result == kPlayerLine) {
    window_.setLabel2(kYouLost);
    return;  // the player completed a line: the computer does not move
  }
  bpodd2();
  if (result == kComputerLine) window_.setLabel2(kYouWin);
}

void TForm1::bpodd2() {
  moved = 0;
  bpodd3();
  if (moved == 1) return;
  bnull();
  bnull2();
}

void TForm1::bpodd6() {
  for (const Line& line : kLines)
    if (countOn(board, line, std::uint8_t{kEmpty}) == 0) result = kPlayerLine;
}

void TForm1::bnull2() {
  for (const Line& line : kLines) {
    if (countOn(board, line, std::uint8_t{kCross}) == 3) {
      result = kComputerLine;
      return;
    }
  }
}

}  // namespace velmaro

// The giveaway game: a new game, the computer's opening, the player's move,
// the computer's turn and the check for a line of three noughts.

#include "app/main_window.h"

namespace velmaro {

void TForm1::Button2Click() {
  // The background is not drawn again: `podd5` covers all nine cells, which
  // hides whatever an earlier game left on the screen.
  mode = kGiveaway;
  window_.setLabel2("");
  window_.enableButton3(true);
  pboard.clear();
  nomatch = 0;
  opener = kNotOpened;
  moved = 0;
  podd5();
}

void TForm1::poddopen() {
  pboard.at(2, 2) = kNought;
  podd5();
}

void TForm1::kre02() {
  if (opener == kNotOpened) opener = kPlayerOpened;
  std::int32_t& cell = pboard.at(clickcol, clickrow);
  if (cell != kEmpty) return;
  window_.enableButton3(false);
  cell = kCross;
  podd5();
  result = kGoesOn;
  podd2();
  if (result != kComputerLine && result != kPlayerLine) {
    if (pboard.hasEmpty()) {
      result = kGoesOn;
      return;
    }
    result = kBoardFull;
  }
  podd5();
  window_.setLabel2(result == kPlayerLine ? kYouLost : result == kBoardFull ? kTieGame : kYouWin);
}

void TForm1::podd2() {
  moved = 0;
  podd3();
  if (moved == 1) return;
  null();
  null2();
}

void TForm1::null2() {
  for (const Line& line : kLines) {
    if (countOn(pboard, line, std::int32_t{kNought}) == 3) {
      result = kComputerLine;
      return;
    }
  }
}

}  // namespace velmaro

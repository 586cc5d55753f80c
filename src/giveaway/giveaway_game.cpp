// The giveaway game: a new game, the computer's opening, the player's move,
// the computer's turn and the check for a line of three noughts.

#include "app/main_window.h"

namespace velmaro {

void TForm1::Button2Click() {
  // The background is not drawn again: `podd5` covers all nine cells, which
  // hides whatever an earlier game left on the screen.
  mode = 2;
  window_.setLabel2("");
  window_.enableButton3(true);
  pboard.clear();
  nomatch = 0;
  opener = 0;
  moved = 0;
  podd5();
}

void TForm1::poddopen() {
  pboard.at(2, 2) = kNought;
  podd5();
}

void TForm1::kre02() {
  if (opener == 0) opener = 2;
  std::int32_t& cell = pboard.at(clickcol, clickrow);
  if (cell != kEmpty) return;
  window_.enableButton3(false);
  cell = kCross;
  podd5();
  result = 0;
  podd2();
  if (result != 1 && result != 3) {
    if (pboard.hasEmpty()) {
      result = 0;
      return;
    }
    result = 2;
  }
  podd5();
  window_.setLabel2(result == 3 ? kYouLost : result == 2 ? kTieGame : kYouWin);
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
      result = 1;
      return;
    }
  }
}

}  // namespace velmaro

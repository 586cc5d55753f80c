// The classic game: a new game, the player's move, the computer's opening.

#include "app/main_window.h"

namespace velmaro {

void TForm1::Button1Click() {
  mode = kClassic;
  board.clear();
  chance_.randomize();
  nomatch = 0;
  opener = kNotOpened;
  drawBackground();
  krespain();
  window_.enableButton3(true);
  window_.setLabel2("");
}

void TForm1::kre01() {
  if (opener == kNotOpened) opener = kPlayerOpened;
  std::uint8_t& cell = board.at(clickcol, clickrow);
  if (cell != kEmpty) return;
  window_.enableButton3(false);
  cell = kCross;
  krespain();
  result = kGoesOn;
  krescomp();
  if (result != kComputerLine && result != kPlayerLine) {
    if (board.hasEmpty()) {
      result = kGoesOn;
      return;
    }
    result = kBoardFull;
  }
  window_.setLabel2(result == kComputerLine ? kYouLost : result == kBoardFull ? kTieGame : kYouWin);
}

void TForm1::kreopen() {
  // The centre with probability 0.35; otherwise u2 picks one of four places
  // and u3 whether it is the edge cell or the corner cell there.
  static constexpr int kEdge[4] = {cellIndex(1, 2), cellIndex(2, 3), cellIndex(3, 2), cellIndex(2, 1)};
  static constexpr int kCorner[4] = {cellIndex(1, 1), cellIndex(1, 3), cellIndex(3, 1), cellIndex(3, 3)};
  int k = cellIndex(2, 2);
  if (!(chance_.random() < 0.35)) {
    const double u2 = chance_.random();
    const double u3 = chance_.random();
    const int place = u2 < 0.25 ? 0 : u2 < 0.5 ? 1 : u2 < 0.75 ? 2 : 3;
    k = u3 < 0.5 ? kEdge[place] : kCorner[place];
  }
  board[k] = kNought;
  krespain();
}

}  // namespace velmaro

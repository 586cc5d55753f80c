// The three painters: every cell with the image of its value, or (crosses
// giveaway) the crosses only, over whatever the screen shows.

#include "app/main_window.h"
#include "board/screen_places.h"

namespace velmaro {

template <class Cell>
void TForm1::paintCells(const Cells<Cell>& cells, bool crossesOnly) {
  for (int k = 1; k <= 9; ++k) {
    const TBitmap* image = nullptr;
    switch (cells[k]) {
      case kEmpty: image = crossesOnly ? nullptr : &bmpempty; break;
      case kCross: image = &bmpcross; break;
      case kNought: image = crossesOnly ? nullptr : &bmpnought; break;
      default: break;
    }
    if (image) draw(*image, cellXOf(k), cellYOf(k));
  }
}

void TForm1::krespain() { paintCells(board, false); }
void TForm1::podd5() { paintCells(pboard, false); }
void TForm1::bpodd5() { paintCells(board, true); }

void TForm1::drawBackground() { draw(bmpboard, kBoardX, kBoardY); }

}  // namespace velmaro

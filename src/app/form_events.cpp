// Start-up, repainting, the click on the board and the pass button.

#include <string>

#include "app/main_window.h"
#include "app/pictures.h"
#include "board/screen_places.h"

namespace velmaro {

namespace {

// The message for the picture that failed, the `index`th: one box a start,
// so it says that the pictures after it were not read and may fail too.
std::string cannotLoad(std::size_t index, const std::string& problem) {
  std::string message = "Cannot load the picture \"" + std::string(kPictureFiles[index]) + "\": " + problem;
  const std::size_t after = kPictureFiles.size() - 1 - index;
  if (after == 1) message += ". The picture after it was not read and may fail too.";
  if (after > 1) message += ". The " + std::to_string(after) + " pictures after it were not read and may fail too.";
  return message;
}

}  // namespace

void TForm1::FormCreate() {
  // The images load in this order; the first that fails is reported and the
  // rest of the start-up is skipped, so the window still opens and plays.
  TBitmap* const bitmaps[] = {&bmpboard, &bmpcross, &bmpnought, &bmpempty};
  for (std::size_t i = 0; i < kPictureFiles.size(); ++i) {
    const std::string file(kPictureFiles[i]);
    std::string problem;
    if (!window_.loadBitmap(*bitmaps[i], file, problem)) {
      window_.showError(cannotLoad(i, problem));
      return;
    }
  }
  mode = kNoGame;
}

void TForm1::FormPaint() {
  drawBackground();
  switch (mode) {
    case kClassic: krespain(); break;
    case kGiveaway: podd5(); break;
    case kCrossesGiveaway: bpodd5(); break;
    default: break;
  }
}

void TForm1::FormMouseDown(int x, int y) {
  // Outside the accepted rectangle, or right of the last column: no cell.
  const int k = cellAtPress(x, y);
  if (k == 0) return;
  clickrow = rowOf(k);
  clickcol = columnOf(k);
  switch (mode) {
    case kClassic: kre01(); break;
    case kGiveaway: kre02(); break;
    case kCrossesGiveaway: kre03(); break;
    default: break;
  }
}

void TForm1::Button3Click() {
  if (mode == kNoGame) return;
  opener = kComputerOpened;
  switch (mode) {
    case kClassic: kreopen(); break;
    case kGiveaway: poddopen(); break;
    case kCrossesGiveaway: bpodd2(); break;
    default: break;
  }
  window_.enableButton3(false);
}

}  // namespace velmaro

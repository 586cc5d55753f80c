// Start-up, repainting, the click on the board and the pass button.

#include <string>

#include "app/main_window.h"
#include "app/pictures.h"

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
  if (y < 65 || y > 310 || x < 30 || x > 300) return;
  // Quotients truncate toward zero, so Y 65..69 is still row 1.
  const int row = static_cast<int>((y - 70) / 85.0) + 1;
  const int col = static_cast<int>((x - 25) / 88.0) + 1;
  if (col > 3) return;  // X 289..300 lies right of the last column: no cell there
  clickrow = row;
  clickcol = col;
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

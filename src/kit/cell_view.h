#pragma once
// What the screen shows at each cell, followed from what the game draws:
// the board background covers every cell, a cell's picture drawn at its
// corner shows there. Per cell k = 1..9: '-' the background only (or
// nothing yet), '.' an empty cell, 'X' a cross, 'O' a nought. Each routine
// that places a mark draws its board at once, so the cells that come to
// show a mark do so in the order the marks were played.

#include <string>
#include <vector>

#include "app/pictures.h"
#include "app/platform.h"
#include "board/screen_places.h"

namespace velmaro {

class CellView {
 public:
  // Notes `bitmap` drawn with its top-left corner at (x, y).
  void drawn(const TBitmap& bitmap, int x, int y) {
    if (bitmap.name == kBoardPicture) {
      shown_.assign(9, '-');
      return;
    }
    const int k = cellAtCorner(x, y);
    if (k == 0) return;
    const char now = bitmap.name == kCrossPicture ? 'X' : bitmap.name == kNoughtPicture ? 'O' : '.';
    if (now != '.' && shown_[k - 1] != now) placed_.push_back(k);
    shown_[k - 1] = now;
  }

  // The cells that came to show a mark since the last forgetPlaced(), in
  // the order they did.
  const std::vector<int>& placed() const { return placed_; }
  void forgetPlaced() { placed_.clear(); }

  char at(int k) const { return shown_[k - 1]; }
  // The nine cells, k = 1..9.
  const std::string& text() const { return shown_; }

 private:
  std::string shown_ = std::string(9, '-');
  std::vector<int> placed_;
};

}  // namespace velmaro

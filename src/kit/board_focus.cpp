#include "kit/board_focus.h"

#include "board/cells.h"
#include "kit/key_codes.h"

namespace velmaro {

int cellOfKey(std::uint16_t code) {
  if (code >= '1' && code <= '9') {
    const int n = code - '1';  // 0..8 in reading order
    return cellIndex(n % 3 + 1, n / 3 + 1);
  }
  if (code >= kKeyNumpad1 && code <= kKeyNumpad9) {
    const int n = code - kKeyNumpad1;  // 0..8 from the bottom row up
    return cellIndex(n % 3 + 1, 3 - n / 3);
  }
  return 0;
}

bool pressesMark(std::uint16_t code) { return code == kKeySpace || code == kKeyReturn; }

bool BoardFocus::move(std::uint16_t code) {
  int col = columnOf(cell_), row = rowOf(cell_);
  switch (code) {
    case kKeyLeft: col = col > 1 ? col - 1 : col; break;
    case kKeyRight: col = col < 3 ? col + 1 : col; break;
    case kKeyUp: row = row > 1 ? row - 1 : row; break;
    case kKeyDown: row = row < 3 ? row + 1 : row; break;
    default: return false;
  }
  cell_ = cellIndex(col, row);
  return true;
}

}  // namespace velmaro

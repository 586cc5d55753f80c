#pragma once
// The one matcher, for every board: a template fits a board when each cell
// holds what the template shows, or the template shows the target there and
// the cell is empty; a fit puts the computer's mark on the targets.

#include <cstdint>

#include "board/cells.h"

namespace velmaro {

// A board's cells packed two bits each, cell k at bits 2(k - 1). Boards hold
// 0, 1 and 2 only.
template <class Cell>
constexpr std::uint32_t packedCells(const Cells<Cell>& onBoard) {
  std::uint32_t packed = 0;
  for (int k = 1; k <= 9; ++k) packed |= static_cast<std::uint32_t>(onBoard[k] & 3) << (2 * (k - 1));
  return packed;
}

// The one packed board a template fits: each cell as the template shows it,
// empty where it shows the target. A template of other values fits none.
inline constexpr std::uint32_t kFitsNoBoard = 0xffffffffu;
constexpr std::uint32_t packedFit(const Cells<std::uint8_t>& withTempl) {
  std::uint32_t packed = 0;
  for (int k = 1; k <= 9; ++k) {
    if (withTempl[k] > kTarget) return kFitsNoBoard;
    if (withTempl[k] != kTarget) packed |= std::uint32_t{withTempl[k]} << (2 * (k - 1));
  }
  return packed;
}

template <class Cell>
constexpr bool templateFits(const Cells<Cell>& onBoard, const Cells<Cell>& withTempl) {
  for (int k = 1; k <= 9; ++k) {
    const bool fits = onBoard[k] == withTempl[k] || (withTempl[k] == kTarget && onBoard[k] == kEmpty);
    if (!fits) return false;
  }
  return true;
}

// Puts `mark` on every target of the template; true when there was one.
template <class Cell>
constexpr bool markTargets(Cells<Cell>& onBoard, const Cells<Cell>& withTempl, Cell mark) {
  bool marked = false;
  for (int k = 1; k <= 9; ++k) {
    if (withTempl[k] == kTarget) {
      onBoard[k] = mark;
      marked = true;
    }
  }
  return marked;
}

}  // namespace velmaro

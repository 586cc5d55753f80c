#pragma once
// One entry of a pattern book played on its own, as the walk plays each
// entry, for tests that try an entry or an alternative by hand.

#include <array>
#include <span>
#include <type_traits>

#include "app/main_window.h"
#include "patterns/book.h"
#include "patterns/book_walk.h"

namespace velmaro {

// The alternative of `entry` that its draws select. Each draw is made only
// when a comparison needs it, and each number serves one comparison.
template <class DrawFn>
const Alternative& chooseAlternative(std::span<const Alternative> entry, DrawFn&& draw) {
  if (entry.size() == 1 && entry[0].drawCount == 0) return entry[0];  // a fixed entry
  std::array<double, kMaxDraws> drawn;                                // drawn[i] is read only once made
  int made = 0;
  for (const Alternative& alt : entry) {
    bool chosen = true;
    for (int i = 0; i < alt.drawCount && chosen; ++i) {
      if (i == made) drawn[made++] = draw();
      chosen = alt.draws[i].holds(drawn[i]);
    }
    if (chosen) return alt;
  }
  return entry.back();  // every book covers all outcomes of its draws
}

// Draws the entry's alternative from `chance`, sets the pattern rows, and
// lays the template in the eight orientations until `matcher` fits it, on
// the giveaway game's own board or the one the other two variants share. A
// pattern of another symmetry class than the board's (`boardSymmetry`)
// fits in none.
template <class Cell>
bool playEntry(TForm1& form, RandomSource& chance, std::span<const Alternative> entry, int boardSymmetry,
               Cells<Cell>& withTempl, void (TForm1::*matcher)()) {
  const Cells<Cell>* onBoard = nullptr;
  if constexpr (std::is_same_v<Cell, std::int32_t>)
    onBoard = &form.pboard;
  else
    onBoard = &form.board;
  const Alternative& alt = chooseAlternative(entry, [&chance] { return chance.random(); });
  return layAlternative(form, alt, BoardKey{boardSymmetry, packedCells(*onBoard)}, withTempl, matcher);
}

}  // namespace velmaro

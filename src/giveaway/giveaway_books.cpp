// The giveaway book walk: Book A when the computer opened, Book B otherwise.
// The random source starts afresh from the clock before every entry, the end
// marker included. When the book runs out the turn goes on to the heuristic
// move.

#include "app/main_window.h"
#include "giveaway/giveaway_books.h"

namespace velmaro {

void TForm1::podd3() {
  const Book& book = opener == 1 ? kGiveawayBookA : kGiveawayBookB;
  pattno = 0;
  // The board stays as it is until an entry fits, which ends the walk.
  const int boardSymmetry = symmetryClass(pboard);
  while (pattno < kBookBound) {
    ++pattno;
    chance_.randomize();
    if (pattno == book.endMarker()) return;
    if (playEntry(book.entry(pattno), boardSymmetry, ptempl, &TForm1::podd4)) return;
  }
}

}  // namespace velmaro

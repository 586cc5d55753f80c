// The crosses giveaway book walk: Book A when the computer opened, Book B
// otherwise. A fit puts the computer's cross on its target; when nothing
// fits the turn falls to the heuristic move.

#include "app/main_window.h"
#include "crosses/crosses_books.h"

namespace velmaro {

void TForm1::bpodd3() {
  pattno = 0;
  // The board stays as it is until an entry fits, which ends the walk.
  const int boardSymmetry = symmetryClass(board);
  chance_.randomize();
  while (pattno < kBookBound) {
    ++pattno;
    const Book& book = opener == 1 ? kCrossesBookA : kCrossesBookB;
    if (pattno == book.endMarker()) return;
    if (playEntry(book.entry(pattno), boardSymmetry, templ, &TForm1::bpodd4)) return;
  }
}

}  // namespace velmaro

// The classic book walk: Book A when the computer opened, Book B otherwise,
// and the random move when the book runs out.

#include "app/main_window.h"
#include "classic/classic_books.h"

namespace velmaro {

void TForm1::kresglav() {
  const Book& book = opener == 1 ? kClassicBookA : kClassicBookB;
  pattno = 0;
  // The board stays as it is until an entry fits, which ends the walk.
  const int boardSymmetry = symmetryClass(board);
  while (pattno < kBookBound) {
    ++pattno;
    if (pattno == book.endMarker()) break;
    if (playEntry(book.entry(pattno), boardSymmetry, templ, &TForm1::krestik)) return;
  }
  if (randomMove(board, std::uint8_t{kNought})) krespain();
}

}  // namespace velmaro

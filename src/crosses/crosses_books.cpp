// The crosses giveaway book walk: Book A when the computer opened, Book B
// otherwise. A fit puts the computer's cross on its target; when nothing
// fits the turn falls to the heuristic move.

#include "crosses/crosses_books.h"
#include "app/main_window.h"

namespace velmaro {

void TForm1::bpodd3() {
  // One fresh stream from the clock for the whole walk.
  chance_.randomize();
  walkBook(opener == kComputerOpened ? kCrossesBookA : kCrossesBookB, board, templ, &TForm1::bpodd4, false);
}

}  // namespace velmaro

// The giveaway book walk: Book A when the computer opened, Book B otherwise.
// The random source starts afresh from the clock before every entry, the end
// marker included. When the book runs out the turn goes on to the heuristic
// move.

#include "giveaway/giveaway_books.h"
#include "app/main_window.h"

namespace velmaro {

void TForm1::podd3() {
  walkBook(opener == kComputerOpened ? kGiveawayBookA : kGiveawayBookB, pboard, ptempl, &TForm1::podd4, true);
}

}  // namespace velmaro

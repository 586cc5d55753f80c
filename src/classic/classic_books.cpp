// The classic book walk: Book A when the computer opened, Book B otherwise,
// and the random move when the book runs out.

#include "classic/classic_books.h"
#include "app/main_window.h"

namespace velmaro {

void TForm1::kresglav() {
  const Book& book = opener == kComputerOpened ? kClassicBookA : kClassicBookB;
  if (walkBook(book, board, templ, &TForm1::krestik, false)) return;
  if (randomMove(board, std::uint8_t{kNought})) krespain();
}

}  // namespace velmaro

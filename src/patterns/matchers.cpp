// The pattern engine: the orientation walk and the one matcher that serves all
// three boards.

#include <type_traits>

#include <type_traits>

#include "app/main_window.h"

namespace velmaro {

template <class Cell>
void TForm1::matchTemplate(Cells<Cell>& onBoard, const Cells<Cell>& withTempl, Cell mark,
                           bool setsMoved, void (TForm1::*painter)()) {
  // A cell fits when it holds what the template shows, or when the template
  // shows the target and the cell is empty.
  for (int k = 1; k <= 9; ++k) {
    const bool fits = onBoard[k] == withTempl[k] || (withTempl[k] == kTarget && onBoard[k] == kEmpty);
    if (!fits) {
      nomatch = 1;
      return;
    }
  }
  for (int k = 1; k <= 9; ++k) {
    if (withTempl[k] == kTarget) {
      onBoard[k] = mark;
      if (setsMoved) moved = 1;
    }
  }
  (this->*painter)();
}

void TForm1::krestik() { matchTemplate<std::uint8_t>(board, templ, kNought, false, &TForm1::krespain); }
void TForm1::podd4() { matchTemplate<std::int32_t>(pboard, ptempl, kNought, true, &TForm1::podd5); }
void TForm1::bpodd4() { matchTemplate<std::uint8_t>(board, templ, kCross, true, &TForm1::bpodd5); }

template <class Cell>
bool TForm1::playEntry(std::span<const Alternative> entry, int boardSymmetry, Cells<Cell>& withTempl,
                       void (TForm1::*matcher)()) {
  const Alternative& alt = chooseAlternative(entry, [this] { return chance_.random(); });
  patt1 = alt.rows[0];
  patt2 = alt.rows[1];
  patt3 = alt.rows[2];
  // A board whose centre, corners and edges hold other marks than the
  // pattern's fits it in none of the eight orientations: the walk need not
  // lay them.
  if (boardSymmetry != alt.symmetry) {
    nomatch = 1;
    return false;
  }
  for (const Cells<std::uint8_t>& oriented : alt.oriented) {
    if constexpr (std::is_same_v<Cell, std::uint8_t>) {
      withTempl = oriented;
    } else {
      for (int k = 1; k <= 9; ++k) withTempl[k] = oriented[k];
    }
    nomatch = 0;
    (this->*matcher)();
    if (nomatch == 0) return true;
  }
  return false;
}

template <class Cell>
bool TForm1::walkBook(const Book& book, const Cells<Cell>& onBoard, Cells<Cell>& withTempl,
                      void (TForm1::*matcher)(), bool reseedEveryEntry) {
  pattno = 0;
  // The board stays as it is until an entry fits, which ends the walk.
  const int boardSymmetry = symmetryClass(onBoard);
  while (pattno < kBookBound) {
    ++pattno;
    if (reseedEveryEntry) chance_.randomize();
    if (pattno == book.endMarker()) return false;
    if (playEntry(book.entry(pattno), boardSymmetry, withTempl, matcher)) return true;
  }
  return false;
}

template bool TForm1::walkBook<std::uint8_t>(const Book&, const ByteBoard&, ByteBoard&, void (TForm1::*)(), bool);
template bool TForm1::walkBook<std::int32_t>(const Book&, const IntBoard&, IntBoard&, void (TForm1::*)(), bool);
template bool TForm1::playEntry<std::uint8_t>(std::span<const Alternative>, int, ByteBoard&,
                                              void (TForm1::*)());
template bool TForm1::playEntry<std::int32_t>(std::span<const Alternative>, int, IntBoard&,
                                              void (TForm1::*)());

}  // namespace velmaro

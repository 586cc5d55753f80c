// The window's painters and matchers, and its steps shared by the three
// variants' computers, over what the board and the pattern engine know.

#include "app/main_window.h"
#include "board/painting.h"
#include "board/random_move.h"
#include "board/screen_places.h"
#include "patterns/book_walk.h"
#include "patterns/matcher.h"

namespace velmaro {

template <class Cell>
void TForm1::paintCells(const Cells<Cell>& cells, bool crossesOnly) {
  velmaro::paintCells(cells, crossesOnly, [this](CellValue value, int x, int y) {
    draw(value == kCross ? bmpcross : value == kNought ? bmpnought : bmpempty, x, y);
  });
}

void TForm1::krespain() { paintCells(board, false); }
void TForm1::podd5() { paintCells(pboard, false); }
void TForm1::bpodd5() { paintCells(board, true); }

void TForm1::drawBackground() { draw(bmpboard, kBoardX, kBoardY); }

template <class Cell>
void TForm1::matchTemplate(Cells<Cell>& onBoard, const Cells<Cell>& withTempl, Cell mark, bool setsMoved,
                           void (TForm1::*painter)()) {
  if (!templateFits(onBoard, withTempl)) {
    nomatch = 1;
    return;
  }
  if (markTargets(onBoard, withTempl, mark) && setsMoved) moved = 1;
  (this->*painter)();
}

void TForm1::krestik() { matchTemplate<std::uint8_t>(board, templ, kNought, false, &TForm1::krespain); }
void TForm1::podd4() { matchTemplate<std::int32_t>(pboard, ptempl, kNought, true, &TForm1::podd5); }
void TForm1::bpodd4() { matchTemplate<std::uint8_t>(board, templ, kCross, true, &TForm1::bpodd5); }

template <class Cell>
bool TForm1::walkBook(const Book& book, const Cells<Cell>& onBoard, Cells<Cell>& withTempl, void (TForm1::*matcher)(),
                      bool reseedEveryEntry) {
  return velmaro::walkBook(*this, chance_, book, onBoard, withTempl, matcher, reseedEveryEntry);
}

template <class Cell>
bool TForm1::randomMove(Cells<Cell>& onBoard, Cell mark) {
  return velmaro::randomMove(onBoard, mark, chance_);
}

template bool TForm1::walkBook<std::uint8_t>(const Book&, const ByteBoard&, ByteBoard&, void (TForm1::*)(), bool);
template bool TForm1::walkBook<std::int32_t>(const Book&, const IntBoard&, IntBoard&, void (TForm1::*)(), bool);
template bool TForm1::randomMove<std::uint8_t>(ByteBoard&, std::uint8_t);
template bool TForm1::randomMove<std::int32_t>(IntBoard&, std::int32_t);

}  // namespace velmaro

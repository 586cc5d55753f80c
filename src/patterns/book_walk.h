#pragma once
// The walk through a pattern book, one for the three books. It talks to the
// form that walks it through the form's shared state: `pattno` (the entry
// being tried), `patt1`..`patt3` (its pattern rows), the template, `nomatch`
// (set by the form's matcher when a template does not fit). `chance` gives
// the entries' draws and, where a book asks for it, starts afresh.

#include <cstdint>
#include <span>
#include <type_traits>

#include "patterns/book.h"
#include "patterns/matcher.h"

namespace velmaro {

// What the walk knows of the board before it plays any entry: its symmetry
// class, and its cells packed.
struct BoardKey {
  int symmetry;
  std::uint32_t packed;
};

template <class Cell>
constexpr BoardKey boardKey(const Cells<Cell>& onBoard) {
  return {symmetryClass(onBoard), packedCells(onBoard)};
}

// Puts orientation o of the template of `alt` on the form's template.
template <class Cell>
void layTemplate(const Alternative& alt, int o, Cells<Cell>& withTempl) {
  const Cells<std::uint8_t>& oriented = alt.oriented[static_cast<std::size_t>(o)];
  if constexpr (std::is_same_v<Cell, std::uint8_t>) {
    withTempl = oriented;
  } else {
    for (int k = 1; k <= 9; ++k) withTempl[k] = oriented[k];
  }
}

// Lays the template of `alt` in the eight orientations until `matcher` fits
// it. The walk knows from the packed board which orientation fits: it lays
// the first that does, or, when none does, the last, and leaves `nomatch` as
// the matcher would after all eight.
template <class Form, class Cell>
bool layOrientations(Form& form, const Alternative& alt, BoardKey board, Cells<Cell>& withTempl,
                     void (Form::*matcher)()) {
  int o = 0;
  while (o < kOrientations && alt.fits[static_cast<std::size_t>(o)] != board.packed) ++o;
  if (o == kOrientations) {
    layTemplate(alt, kOrientations - 1, withTempl);
    form.nomatch = 1;
    return false;
  }
  layTemplate(alt, o, withTempl);
  form.nomatch = 0;
  (form.*matcher)();
  return form.nomatch == 0;
}

// Sets the pattern rows of `alt` and lays its template (layOrientations). A
// pattern of another symmetry class than the board's fits in none of the
// eight orientations, and is not laid.
template <class Form, class Cell>
inline bool layAlternative(Form& form, const Alternative& alt, BoardKey board, Cells<Cell>& withTempl,
                           void (Form::*matcher)()) {
  form.patt1 = alt.rows[0];
  form.patt2 = alt.rows[1];
  form.patt3 = alt.rows[2];
  if (board.symmetry != alt.symmetry) {
    form.nomatch = 1;
    return false;
  }
  return layOrientations(form, alt, board, withTempl, matcher);
}

// Walks `book` from entry 1 to its end marker (or the bound of 40), playing
// each entry on `onBoard`; with `reseedEveryEntry` chance starts afresh
// before every entry, the end marker included. True when an entry placed a
// mark; the board stays as it is until one does. Only the matchers read the
// template and `nomatch` and nothing reads the pattern rows during the walk,
// so an entry that fits in no orientation leaves them, and the rows are set
// once, to those of the entry the walk ends on.
template <class Form, class Chance, class Cell>
bool walkBook(Form& form, Chance& chance, const Book& book, const Cells<Cell>& onBoard, Cells<Cell>& withTempl,
              void (Form::*matcher)(), bool reseedEveryEntry) {
  const BoardKey board = boardKey(onBoard);
  int played = -1;  // the alternative played last
  bool fitted = false;
  const int endMarker = book.endMarker();
  form.pattno = 0;
  for (int n = 1; n <= kBookBound; ++n) {
    form.pattno = static_cast<std::uint8_t>(n);
    if (reseedEveryEntry) chance.randomize();
    if (n == endMarker) break;
    played = book.choose(n, [&chance] { return chance.random(); });
    if (book.symmetryOf(played) == board.symmetry &&
        layOrientations(form, book.alternatives()[static_cast<std::size_t>(played)], board, withTempl, matcher)) {
      fitted = true;
      break;
    }
  }
  if (played < 0) return false;
  const PatternRows& rows = book.alternatives()[static_cast<std::size_t>(played)].rows;
  form.patt1 = rows[0];
  form.patt2 = rows[1];
  form.patt3 = rows[2];
  if (!fitted) form.nomatch = 1;
  return fitted;
}

}  // namespace velmaro

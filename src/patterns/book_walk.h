#pragma once
// The walk through a pattern book, one for the three books. It talks to the
// form that walks it through the form's shared state: `pattno` (the entry
// being tried), `patt1`..`patt3` (its pattern rows), the template, `nomatch`
// (set by the form's matcher when a template does not fit). `chance` gives
// the entries' draws and, where a book asks for it, starts afresh.

#include <span>
#include <type_traits>

#include "patterns/book.h"

namespace velmaro {

// Draws the entry's alternative, sets the pattern rows, and lays the
// template in the eight orientations until `matcher` fits it. A pattern of
// another symmetry class than the board's (`boardSymmetry`) fits in none.
template <class Form, class Chance, class Cell>
bool playEntry(Form& form, Chance& chance, std::span<const Alternative> entry, int boardSymmetry,
               Cells<Cell>& withTempl, void (Form::*matcher)()) {
  const Alternative& alt = chooseAlternative(entry, [&chance] { return chance.random(); });
  form.patt1 = alt.rows[0];
  form.patt2 = alt.rows[1];
  form.patt3 = alt.rows[2];
  // A board whose centre, corners and edges hold other marks than the
  // pattern's fits it in none of the eight orientations: the walk need not
  // lay them.
  if (boardSymmetry != alt.symmetry) {
    form.nomatch = 1;
    return false;
  }
  for (const Cells<std::uint8_t>& oriented : alt.oriented) {
    if constexpr (std::is_same_v<Cell, std::uint8_t>) {
      withTempl = oriented;
    } else {
      for (int k = 1; k <= 9; ++k) withTempl[k] = oriented[k];
    }
    form.nomatch = 0;
    (form.*matcher)();
    if (form.nomatch == 0) return true;
  }
  return false;
}

// Walks `book` from entry 1 to its end marker (or the bound of 40), playing
// each entry on `onBoard`; with `reseedEveryEntry` chance starts afresh
// before every entry, the end marker included. True when an entry placed a
// mark; the board stays as it is until one does.
template <class Form, class Chance, class Cell>
bool walkBook(Form& form, Chance& chance, const Book& book, const Cells<Cell>& onBoard, Cells<Cell>& withTempl,
              void (Form::*matcher)(), bool reseedEveryEntry) {
  form.pattno = 0;
  const int boardSymmetry = symmetryClass(onBoard);
  while (form.pattno < kBookBound) {
    ++form.pattno;
    if (reseedEveryEntry) chance.randomize();
    if (form.pattno == book.endMarker()) return false;
    if (playEntry(form, chance, book.entry(form.pattno), boardSymmetry, withTempl, matcher)) return true;
  }
  return false;
}

}  // namespace velmaro

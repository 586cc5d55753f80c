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
// class, and its cells packed (or kNotPacked, when only the class is known).
inline constexpr std::uint32_t kNotPacked = 0xfffffffeu;
struct BoardKey {
  int symmetry;
  std::uint32_t packed = kNotPacked;
};

template <class Cell>
constexpr BoardKey boardKey(const Cells<Cell>& onBoard) {
  return {symmetryClass(onBoard), packedCells(onBoard)};
}

// Lays the template of `alt` in the eight orientations until `matcher` fits
// it. On a packed board the orientations that cannot fit are passed over:
// the first that fits is laid, or, when none does, the last, as a walk
// through all eight would leave the template and `nomatch`.
template <class Form, class Cell>
bool layOrientations(Form& form, const Alternative& alt, BoardKey board, Cells<Cell>& withTempl,
                     void (Form::*matcher)()) {
  int first = 0;
  if (board.packed != kNotPacked)
    while (first < kOrientations - 1 && alt.fits[first] != board.packed) ++first;
  for (int o = first; o < kOrientations; ++o) {
    const Cells<std::uint8_t>& oriented = alt.oriented[o];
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

// Draws the entry's alternative and lays it (layAlternative).
template <class Form, class Chance, class Cell>
bool playEntry(Form& form, Chance& chance, std::span<const Alternative> entry, BoardKey board,
               Cells<Cell>& withTempl, void (Form::*matcher)()) {
  return layAlternative(form, chooseAlternative(entry, [&chance] { return chance.random(); }), board, withTempl,
                        matcher);
}

// Walks `book` from entry 1 to its end marker (or the bound of 40), playing
// each entry on `onBoard`; with `reseedEveryEntry` chance starts afresh
// before every entry, the end marker included. True when an entry placed a
// mark; the board stays as it is until one does.
template <class Form, class Chance, class Cell>
bool walkBook(Form& form, Chance& chance, const Book& book, const Cells<Cell>& onBoard, Cells<Cell>& withTempl,
              void (Form::*matcher)(), bool reseedEveryEntry) {
  form.pattno = 0;
  const BoardKey board = boardKey(onBoard);
  while (form.pattno < kBookBound) {
    ++form.pattno;
    if (reseedEveryEntry) chance.randomize();
    if (form.pattno == book.endMarker()) return false;
    const Alternative& alt = book.choose(form.pattno, [&chance] { return chance.random(); });
    if (layAlternative(form, alt, board, withTempl, matcher)) return true;
  }
  return false;
}

}  // namespace velmaro

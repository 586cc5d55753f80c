// The crosses giveaway heuristic move: the computer's cross on the first
// safe cell, one at which a cross completes no line, found by marking the
// board's columns as digit texts; when no cell is safe, a random move.

#include <algorithm>
#include <array>
#include <string_view>

#include "app/main_window.h"

namespace velmaro {

namespace {

// A column with at most one cross: its empty cells become candidates (6).
struct ColumnMark {
  std::string_view digits;
  std::string_view marked;
};
constexpr std::array<ColumnMark, 4> kColumnMarks{{
    {"000", "666"}, {"001", "661"}, {"010", "616"}, {"100", "166"}}};

// Rows of at least one candidate and at most one cross: their candidates
// (6) become 7. A row with two crosses is missing, so its candidate is lost.
constexpr std::array<std::string_view, 16> kRowTable{
    "600", "060", "006", "660", "066", "606", "666", "610",
    "160", "106", "661", "166", "616", "601", "061", "016"};

// Diagonals of at least one 7 and at most one cross: their 7s become 8.
constexpr std::array<std::string_view, 16> kDiagonalTable{
    "700", "070", "007", "770", "077", "707", "777", "710",
    "170", "107", "771", "177", "717", "701", "071", "017"};

// A diagonal with two crosses: its third cell, at `place` on the line,
// stops being a candidate.
struct DiagonalReset {
  std::array<std::string_view, 3> texts;
  int place;
};
constexpr std::array<DiagonalReset, 3> kDiagonalResets{{
    {{"011", "711", "811"}, 0}, {{"101", "171", "181"}, 1}, {{"110", "118", "117"}, 2}}};

struct Place {
  int col;
  int row;
};
using Diagonal = std::array<Place, 3>;
constexpr Diagonal kFirstDiagonal{{{1, 1}, {2, 2}, {3, 3}}};   // k = 1, 5, 9
constexpr Diagonal kSecondDiagonal{{{1, 3}, {2, 2}, {3, 1}}};  // k = 3, 5, 7

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& table, std::string_view text) {
  return std::find(table.begin(), table.end(), text) != table.end();
}

std::string_view textOf(const PatternRow& row) { return {row.data(), row.size()}; }

}  // namespace

void TForm1::bnull() {
  // Column c of the board is held in patt<c>; character r is row r.
  std::array<PatternRow*, 3> columns{&patt1, &patt2, &patt3};
  auto mark = [&](int col, int row) -> char& { return (*columns[col - 1])[row - 1]; };

  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) mark(c, r) = static_cast<char>('0' + board.at(c, r));

  for (PatternRow* column : columns)
    for (const ColumnMark& cm : kColumnMarks)
      if (textOf(*column) == cm.digits) {
        std::copy(cm.marked.begin(), cm.marked.end(), column->begin());
        break;
      }

  for (int r = 1; r <= 3; ++r) {
    const char text[3] = {mark(1, r), mark(2, r), mark(3, r)};
    if (!listed(kRowTable, {text, 3})) continue;
    for (int c = 1; c <= 3; ++c)
      if (mark(c, r) == '6') mark(c, r) = '7';
  }

  for (PatternRow* column : columns) std::replace(column->begin(), column->end(), '6', '0');

  auto lineText = [&](const Diagonal& d) {
    return std::array<char, 3>{mark(d[0].col, d[0].row), mark(d[1].col, d[1].row), mark(d[2].col, d[2].row)};
  };
  for (const Diagonal* d : {&kFirstDiagonal, &kSecondDiagonal}) {
    const std::array<char, 3> text = lineText(*d);
    if (!listed(kDiagonalTable, textOf(text))) continue;
    for (const Place& p : *d)
      if (mark(p.col, p.row) == '7') mark(p.col, p.row) = '8';
  }
  for (const Diagonal* d : {&kFirstDiagonal, &kSecondDiagonal}) {
    const std::array<char, 3> text = lineText(*d);
    for (const DiagonalReset& reset : kDiagonalResets)
      if (listed(reset.texts, textOf(text))) {
        const Place& p = (*d)[reset.place];
        mark(p.col, p.row) = '0';
      }
  }

  for (int k = 1; k <= 9; ++k) {
    const char m = mark(columnOf(k), rowOf(k));
    if (m == '7' || m == '8') {
      board[k] = kCross;
      bpodd5();
      return;
    }
  }

  if (randomMove(board, std::uint8_t{kCross})) bpodd5();
}

}  // namespace velmaro

// The crosses giveaway heuristic move: the computer's cross on the first
// safe cell, one at which a cross completes no line, found by marking the
// board's columns as digit texts (for every board of crosses when the game
// is compiled); when no cell is safe, a random move.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "app/main_window.h"

namespace velmaro {

namespace {

// A column with at most one cross: its empty cells become candidates (6).
struct ColumnMark {
  std::string_view digits;
  std::string_view marked;
};
constexpr std::array<ColumnMark, 4> kColumnMarks{{{"000", "666"}, {"001", "661"}, {"010", "616"}, {"100", "166"}}};

// Rows of at least one candidate and at most one cross: their candidates
// (6) become 7. A row with two crosses is missing, so its candidate is lost.
constexpr std::array<std::string_view, 16> kRowTable{"600", "060", "006", "660", "066", "606", "666", "610",
                                                     "160", "106", "661", "166", "616", "601", "061", "016"};

// Diagonals of at least one 7 and at most one cross: their 7s become 8.
constexpr std::array<std::string_view, 16> kDiagonalTable{"700", "070", "007", "770", "077", "707", "777", "710",
                                                          "170", "107", "771", "177", "717", "701", "071", "017"};

// A diagonal with two crosses: its third cell, at `place` on the line,
// stops being a candidate.
struct DiagonalReset {
  std::array<std::string_view, 3> texts;
  int place;
};
constexpr std::array<DiagonalReset, 3> kDiagonalResets{
    {{{"011", "711", "811"}, 0}, {{"101", "171", "181"}, 1}, {{"110", "118", "117"}, 2}}};

struct Place {
  int col;
  int row;
};
using Diagonal = std::array<Place, 3>;
constexpr Diagonal kFirstDiagonal{{{1, 1}, {2, 2}, {3, 3}}};   // k = 1, 5, 9
constexpr Diagonal kSecondDiagonal{{{1, 3}, {2, 2}, {3, 1}}};  // k = 3, 5, 7

// A table of three-digit texts, looked up by the number the digits spell,
// so that working out the marks of every board stays within what a compiler
// evaluates when it compiles the game.
class DigitTexts {
 public:
  template <std::size_t N>
  constexpr explicit DigitTexts(const std::array<std::string_view, N>& texts) {
    for (std::string_view t : texts) listed_[static_cast<std::size_t>(numberOf(t[0], t[1], t[2]))] = true;
  }
  constexpr bool lists(char a, char b, char c) const {
    const int n = numberOf(a, b, c);
    return n >= 0 && listed_[static_cast<std::size_t>(n)];
  }
  constexpr bool lists(const std::array<char, 3>& text) const { return lists(text[0], text[1], text[2]); }

 private:
  static constexpr int digit(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : -1; }
  static constexpr int numberOf(char a, char b, char c) {
    return digit(a) < 0 || digit(b) < 0 || digit(c) < 0 ? -1 : digit(a) * 100 + digit(b) * 10 + digit(c);
  }
  std::array<bool, 1000> listed_{};
};

constexpr DigitTexts kRows{kRowTable};
constexpr DigitTexts kDiagonals{kDiagonalTable};
constexpr std::array<DigitTexts, 3> kResets{DigitTexts{kDiagonalResets[0].texts}, DigitTexts{kDiagonalResets[1].texts},
                                            DigitTexts{kDiagonalResets[2].texts}};

constexpr bool sameText(const PatternRow& row, std::string_view text) {
  return row[0] == text[0] && row[1] == text[1] && row[2] == text[2];
}

// The marks of `board`, column c in columns[c - 1], character r of it row r.
constexpr PatternRows marksOf(const ByteBoard& board) {
  PatternRows columns{};
  auto mark = [&](int col, int row) -> char& { return columns[col - 1][row - 1]; };

  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) mark(c, r) = static_cast<char>('0' + board.at(c, r));

  for (PatternRow& column : columns)
    for (const ColumnMark& cm : kColumnMarks)
      if (sameText(column, cm.digits)) {
        std::copy(cm.marked.begin(), cm.marked.end(), column.begin());
        break;
      }

  for (int r = 1; r <= 3; ++r) {
    if (!kRows.lists(mark(1, r), mark(2, r), mark(3, r))) continue;
    for (int c = 1; c <= 3; ++c)
      if (mark(c, r) == '6') mark(c, r) = '7';
  }

  for (PatternRow& column : columns) std::replace(column.begin(), column.end(), '6', '0');

  auto lineText = [&](const Diagonal& d) {
    return std::array<char, 3>{mark(d[0].col, d[0].row), mark(d[1].col, d[1].row), mark(d[2].col, d[2].row)};
  };
  for (const Diagonal* d : {&kFirstDiagonal, &kSecondDiagonal}) {
    if (!kDiagonals.lists(lineText(*d))) continue;
    for (const Place& p : *d)
      if (mark(p.col, p.row) == '7') mark(p.col, p.row) = '8';
  }
  for (const Diagonal* d : {&kFirstDiagonal, &kSecondDiagonal}) {
    const std::array<char, 3> text = lineText(*d);
    for (std::size_t i = 0; i < kDiagonalResets.size(); ++i)
      if (kResets[i].lists(text)) {
        const Place& p = (*d)[kDiagonalResets[i].place];
        mark(p.col, p.row) = '0';
      }
  }
  return columns;
}

// The boards of crosses and empty cells, numbered by their crosses: cell k
// is bit k - 1.
constexpr int kCrossBoards = 1 << 9;
constexpr ByteBoard crossBoard(int number) {
  ByteBoard board;
  for (int k = 1; k <= 9; ++k) board[k] = static_cast<std::uint8_t>(number >> (k - 1) & 1);
  return board;
}

// The marks of every board of crosses and empty cells, worked out when the
// game is compiled.
constexpr std::array<PatternRows, kCrossBoards> kMarks = [] {
  std::array<PatternRows, kCrossBoards> marks{};
  for (int n = 0; n < kCrossBoards; ++n) marks[n] = marksOf(crossBoard(n));
  return marks;
}();

// The number of `board`, or -1 when a cell holds anything but a cross or
// nothing.
int crossBoardNumber(const ByteBoard& board) {
  int number = 0;
  for (int k = 1; k <= 9; ++k) {
    if (board[k] > kCross) return -1;
    number |= board[k] << (k - 1);
  }
  return number;
}

}  // namespace

void TForm1::bnull() {
  // Column c of the board is held in patt<c>; character r is row r.
  const int number = crossBoardNumber(board);
  const PatternRows marks = number >= 0 ? kMarks[static_cast<std::size_t>(number)] : marksOf(board);
  patt1 = marks[0];
  patt2 = marks[1];
  patt3 = marks[2];

  for (int k = 1; k <= 9; ++k) {
    const char m = marks[columnOf(k) - 1][rowOf(k) - 1];
    if (m == '7' || m == '8') {
      board[k] = kCross;
      bpodd5();
      return;
    }
  }

  if (randomMove(board, std::uint8_t{kCross})) bpodd5();
}

}  // namespace velmaro

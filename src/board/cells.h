#pragma once
// Cells of the 3 x 3 board. A cell is named by its column c and row r (each
// 1..3, column 1 at the left, row 1 at the top) or by its index
// k = (c - 1) * 3 + r, so the cells are numbered down each column in turn.

#include <array>
#include <cstdint>

namespace velmaro {

constexpr int cellIndex(int col, int row) { return (col - 1) * 3 + row; }
constexpr int columnOf(int k) { return (k - 1) / 3 + 1; }
constexpr int rowOf(int k) { return (k - 1) % 3 + 1; }

// Cell values; templates also hold the target of the computer's mark.
enum CellValue : std::uint8_t { kEmpty = 0, kCross = 1, kNought = 2, kTarget = 3 };

// Nine cells addressed by index k = 1..9.
template <class Cell>
struct Cells {
  std::array<Cell, 9> cell{};

  constexpr Cell& operator[](int k) { return cell[k - 1]; }
  constexpr const Cell& operator[](int k) const { return cell[k - 1]; }
  constexpr Cell& at(int col, int row) { return (*this)[cellIndex(col, row)]; }
  constexpr const Cell& at(int col, int row) const { return (*this)[cellIndex(col, row)]; }
  constexpr void clear() { cell.fill(Cell{}); }
  // The first empty cell in index order, or 0 when the board is full.
  constexpr int firstEmpty() const {
    for (int k = 1; k <= 9; ++k)
      if ((*this)[k] == kEmpty) return k;
    return 0;
  }
  constexpr bool hasEmpty() const { return firstEmpty() != 0; }
  constexpr int countEmpty() const {
    int n = 0;
    for (Cell v : cell) n += v == kEmpty;
    return n;
  }
  constexpr bool operator==(const Cells&) const = default;
};

using ByteBoard = Cells<std::uint8_t>;  // `board` and `templ`
using IntBoard = Cells<std::int32_t>;   // `pboard` and `ptempl`

// The eight lines, in the order every line scan visits them: columns 1..3,
// rows 1..3, the diagonal top left to bottom right, the diagonal bottom left
// to top right. Cells of a line are listed in the order they are visited.
using Line = std::array<int, 3>;
// clang-format off
inline constexpr std::array<Line, 8> kLines{{
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9},  // columns
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9},  // rows
    {1, 5, 9}, {3, 5, 7},             // diagonals
}};
// clang-format on

// How many cells of a line hold `value`.
template <class Cell>
constexpr int countOn(const Cells<Cell>& b, const Line& line, Cell value) {
  return (b[line[0]] == value) + (b[line[1]] == value) + (b[line[2]] == value);
}

}  // namespace velmaro

#pragma once
// Pattern rows and the eight orientations of the square.
//
// A pattern is three rows `patt1`, `patt2`, `patt3` of three digits. Laid down
// in orientation 1, row p is board column p read from top to bottom; the other
// seven orientations are the mirrorings and turns of that picture, always
// tried in the same order.

#include <array>
#include <cstdint>

#include "board/cells.h"

namespace velmaro {

using PatternRow = std::array<char, 3>;
using PatternRows = std::array<PatternRow, 3>;

inline constexpr int kOrientations = 8;

// For orientation o (1..8), the pattern character (row p, position q) that
// template cell (column c, row r) takes.
struct PatternPlace {
  int row;
  int position;
};
constexpr PatternPlace sourceOf(int o, int c, int r) {
  switch (o) {
    case 1: return {c, r};           // as laid down
    case 2: return {c, 4 - r};       // mirrored top to bottom
    case 3: return {r, c};           // mirrored in the main diagonal
    case 4: return {r, 4 - c};       // turned a quarter clockwise
    case 5: return {4 - c, r};       // mirrored left to right
    case 6: return {4 - r, c};       // turned a quarter counter-clockwise
    case 7: return {4 - c, 4 - r};   // turned half
    default: return {4 - r, 4 - c};  // mirrored in the other diagonal
  }
}

constexpr int digitValue(char ch) { return ch >= '0' && ch <= '9' ? ch - '0' : 0; }

// The template of `rows` in orientation o, as cell values by index k.
template <class Cell>
constexpr Cells<Cell> orientedTemplate(const PatternRows& rows, int o) {
  Cells<Cell> t;
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) {
      PatternPlace from = sourceOf(o, c, r);
      t.at(c, r) = static_cast<Cell>(digitValue(rows[from.row - 1][from.position - 1]));
    }
  return t;
}

// What every orientation of a board keeps: the centre, and how many crosses
// and noughts stand in the corners and on the edges (the eight orientations
// only move corners to corners and edges to edges). A template's targets
// count as empty, since they must be. Boards of different marks in the
// centre, corners or edges give different numbers.
// clang-format off
inline constexpr int kSymmetryWeight[10][4] = {
    {},                                       // (no cell 0)
    {0, 125, 25, 0}, {0, 5, 1, 0}, {0, 125, 25, 0},   // corner, edge, corner
    {0, 5, 1, 0},    {0, 625, 1250, 0}, {0, 5, 1, 0},  // edge, centre, edge
    {0, 125, 25, 0}, {0, 5, 1, 0}, {0, 125, 25, 0}};  // corner, edge, corner
// clang-format on

template <class Cell>
constexpr int symmetryClass(const Cells<Cell>& cells) {
  int sum = 0;
  for (int k = 1; k <= 9; ++k) sum += kSymmetryWeight[k][cells[k] & 3];
  return sum;
}

}  // namespace velmaro

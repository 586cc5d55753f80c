#pragma once
// The alternatives of a book entry: a pattern, and the outcomes of the
// entry's lazily drawn random numbers that lead to it.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "patterns/matcher.h"
#include "patterns/pattern_rows.h"

namespace velmaro {

// One comparison of a fresh draw u with a threshold.
struct Draw {
  enum Cmp : std::uint8_t { kBelow, kAtMost, kAbove, kAtLeast };
  Cmp cmp;
  double threshold;

  constexpr bool holds(double u) const {
    switch (cmp) {
      case kBelow: return u < threshold;
      case kAtMost: return u <= threshold;
      case kAbove: return u > threshold;
      default: return u >= threshold;
    }
  }
};
constexpr Draw below(double t) { return {Draw::kBelow, t}; }
constexpr Draw atMost(double t) { return {Draw::kAtMost, t}; }
constexpr Draw above(double t) { return {Draw::kAbove, t}; }
constexpr Draw atLeast(double t) { return {Draw::kAtLeast, t}; }

inline constexpr int kMaxDraws = 4;

// One pattern of a book entry, with the outcomes of the entry's draws that
// lead to it (the first comparison for the first draw, and so on). The eight
// oriented templates, and the packed board each fits, are worked out when the
// book is compiled, so the walk only copies and compares them.
struct Alternative {
  int entry;
  PatternRows rows;
  std::array<Draw, kMaxDraws> draws{};
  int drawCount = 0;
  std::array<Cells<std::uint8_t>, kOrientations> oriented{};
  std::array<std::uint32_t, kOrientations> fits{};  // packedFit of each oriented template
  int symmetry = 0;                                 // symmetryClass of the pattern, the same in every orientation

  constexpr Alternative(int entryNo, const char (&p1)[4], const char (&p2)[4], const char (&p3)[4],
                        std::initializer_list<Draw> when = {})
      : entry(entryNo), rows{{{p1[0], p1[1], p1[2]}, {p2[0], p2[1], p2[2]}, {p3[0], p3[1], p3[2]}}} {
    for (Draw d : when) draws[drawCount++] = d;
    for (int o = 1; o <= kOrientations; ++o) {
      oriented[o - 1] = orientedTemplate<std::uint8_t>(rows, o);
      fits[o - 1] = packedFit(oriented[o - 1]);
    }
    symmetry = symmetryClass(oriented[0]);
  }
};

}  // namespace velmaro

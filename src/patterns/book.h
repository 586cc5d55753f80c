#pragma once
// Pattern books: ordered entries of whole-board patterns, each a fixed pattern
// or a choice among alternatives made by lazily drawn random numbers.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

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
// oriented templates are worked out when the book is compiled, so the walk
// only copies them.
struct Alternative {
  int entry;
  PatternRows rows;
  std::array<Draw, kMaxDraws> draws{};
  int drawCount = 0;
  std::array<Cells<std::uint8_t>, kOrientations> oriented{};
  int symmetry = 0;  // symmetryClass of the pattern, the same in every orientation

  constexpr Alternative(int entryNo, const char (&p1)[4], const char (&p2)[4],
                        const char (&p3)[4], std::initializer_list<Draw> when = {})
      : entry(entryNo),
        rows{{{p1[0], p1[1], p1[2]}, {p2[0], p2[1], p2[2]}, {p3[0], p3[1], p3[2]}}} {
    for (Draw d : when) draws[drawCount++] = d;
    for (int o = 1; o <= kOrientations; ++o) oriented[o - 1] = orientedTemplate<std::uint8_t>(rows, o);
    symmetry = symmetryClass(oriented[0]);
  }
};

inline constexpr int kBookBound = 40;  // the walk never goes past this entry

// A book: its alternatives in entry order, entries numbered 1..entries(); the
// number after the last entry is the end marker.
class Book {
 public:
  template <std::size_t N>
  constexpr explicit Book(const Alternative (&alternatives)[N]) : all_(alternatives) {
    for (std::size_t i = 0; i < N; ++i) {
      int e = alternatives[i].entry;
      if (i == 0 || e != alternatives[i - 1].entry) first_[e] = static_cast<std::uint16_t>(i);
      first_[e + 1] = static_cast<std::uint16_t>(i + 1);
      entries_ = e;
    }
  }

  constexpr int entries() const { return entries_; }
  constexpr int endMarker() const { return entries_ + 1; }
  constexpr std::span<const Alternative> entry(int n) const {
    return all_.subspan(first_[n], first_[n + 1] - first_[n]);
  }
  constexpr std::span<const Alternative> alternatives() const { return all_; }

 private:
  std::span<const Alternative> all_;
  std::array<std::uint16_t, kBookBound + 2> first_{};
  int entries_ = 0;
};

// The alternative of `entry` that its draws select. Each draw is made only
// when a comparison needs it, and each number serves one comparison.
template <class DrawFn>
const Alternative& chooseAlternative(std::span<const Alternative> entry, DrawFn&& draw) {
  if (entry.size() == 1 && entry[0].drawCount == 0) return entry[0];  // a fixed entry
  std::array<double, kMaxDraws> drawn;  // drawn[i] is read only once made
  int made = 0;
  for (const Alternative& alt : entry) {
    bool chosen = true;
    for (int i = 0; i < alt.drawCount && chosen; ++i) {
      if (i == made) drawn[made++] = draw();
      chosen = alt.draws[i].holds(drawn[i]);
    }
    if (chosen) return alt;
  }
  return entry.back();  // every book covers all outcomes of its draws
}

}  // namespace velmaro

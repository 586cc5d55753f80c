#pragma once
// How the draws of each entry of a book choose its alternative, worked out
// when the book is compiled. The alternatives are scanned in order, each
// comparing its draws in order until one fails (chooseAlternative); the tree
// holds the comparisons that scan makes, each a step, and leaves out every
// comparison whose outcome the earlier comparisons of the same draw already
// decide. Walking it makes the same draws and reaches the same alternative
// for every draw that is a number, with no branch on a comparison's outcome.

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "patterns/alternative.h"

namespace velmaro {

// A book is compiled into its tree as the program is compiled: a call of
// this, which is no constant expression, stops the compilation of a book
// whose choice needs more steps than the tree holds.
void kMaxStepsIsTooSmallForThisBook();

class ChoiceTree {
 public:
  // A place in the tree: a step (0 and up), or alternative i of the book (~i).
  using Place = std::int16_t;

  // Adds the steps of one entry, the alternatives [first, end) of `all`;
  // returns where its choice starts.
  constexpr Place add(std::span<const Alternative> all, int first, int end) { return reach(all, first, end, 0, {}); }

  // The index in the book of the alternative the draws choose from `start`.
  template <class DrawFn>
  int choose(Place start, DrawFn&& draw) const {
    Place at = start;
    if (at < 0) return ~at;  // a fixed entry
    std::array<double, kMaxDraws> drawn{};
    while (at >= 0) {
      const Step& s = steps_[static_cast<std::size_t>(at)];
      if (s.fresh) drawn[s.draw] = draw();
      const double u = drawn[s.draw];
      const bool below = u < s.threshold || (s.atToo && u == s.threshold);
      at = s.next[below];
    }
    return ~at;
  }

 private:
  static constexpr int kMaxSteps = 96;

  // Each comparison as whether u lies below its threshold, or at it where
  // the comparison takes the threshold in (u <= t, and u > t turned round).
  struct Step {
    double threshold = 0;
    bool atToo = false;           // u == threshold counts as below
    std::uint8_t draw = 0;        // which of the entry's draws it compares
    bool fresh = false;           // that draw is made here
    std::array<Place, 2> next{};  // when u is not below, when it is
  };

  static constexpr bool atToo(Draw d) { return d.cmp == Draw::kAtMost || d.cmp == Draw::kAbove; }
  static constexpr bool holdsBelow(Draw d) { return d.cmp == Draw::kBelow || d.cmp == Draw::kAtMost; }

  // What the comparisons on the way tell of each draw: whether it is made,
  // and the interval it lies in.
  struct Bound {
    bool made = false;
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    bool lowIn = false, highIn = false;  // the ends themselves belong to it
  };
  using Known = std::array<Bound, kMaxDraws>;

  static constexpr Draw opposite(Draw d) {
    constexpr Draw::Cmp kOpposite[4] = {Draw::kAtLeast, Draw::kAbove, Draw::kAtMost, Draw::kBelow};
    return {kOpposite[d.cmp], d.threshold};
  }
  // Whether every value in `b` passes `d`.
  static constexpr bool always(const Bound& b, Draw d) {
    const double t = d.threshold;
    switch (d.cmp) {
      case Draw::kBelow: return b.high < t || (b.high == t && !b.highIn);
      case Draw::kAtMost: return b.high <= t;
      case Draw::kAbove: return b.low > t || (b.low == t && !b.lowIn);
      default: return b.low >= t;
    }
  }
  // `b` narrowed to the values that pass `d`.
  static constexpr Bound narrowed(Bound b, Draw d) {
    const double t = d.threshold;
    const bool strict = d.cmp == Draw::kBelow || d.cmp == Draw::kAbove;
    if (d.cmp == Draw::kBelow || d.cmp == Draw::kAtMost) {
      if (t < b.high || (t == b.high && b.highIn && strict)) {
        b.high = t;
        b.highIn = !strict;
      }
    } else if (t > b.low || (t == b.low && b.lowIn && strict)) {
      b.low = t;
      b.lowIn = !strict;
    }
    return b;
  }

  // Where the scan goes on at comparison i of alternative a.
  constexpr Place reach(std::span<const Alternative> all, int a, int end, int i, Known known) {
    if (a == end) return static_cast<Place>(~(end - 1));  // every book covers all outcomes of its draws
    const Alternative& alt = all[static_cast<std::size_t>(a)];
    if (i == alt.drawCount) return static_cast<Place>(~a);
    const Draw d = alt.draws[static_cast<std::size_t>(i)];
    Bound& b = known[static_cast<std::size_t>(i)];
    if (b.made && always(b, d)) return reach(all, a, end, i + 1, known);
    if (b.made && always(b, opposite(d))) return reach(all, a + 1, end, 0, known);
    if (count_ == kMaxSteps) kMaxStepsIsTooSmallForThisBook();
    const Place here = static_cast<Place>(count_++);
    steps_[static_cast<std::size_t>(here)] = {d.threshold, atToo(d), static_cast<std::uint8_t>(i), !b.made, {}};
    const Bound before = b;
    b = narrowed(before, opposite(d));
    b.made = true;
    const Place onFail = reach(all, a + 1, end, 0, known);
    b = narrowed(before, d);
    b.made = true;
    const Place onHold = reach(all, a, end, i + 1, known);
    steps_[static_cast<std::size_t>(here)].next =
        holdsBelow(d) ? std::array<Place, 2>{onFail, onHold} : std::array<Place, 2>{onHold, onFail};
    return here;
  }

  std::array<Step, kMaxSteps> steps_{};
  int count_ = 0;
};

}  // namespace velmaro

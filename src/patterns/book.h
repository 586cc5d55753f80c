#pragma once
// Pattern books: ordered entries of whole-board patterns, each a fixed pattern
// or a choice among alternatives made by lazily drawn random numbers.

#include <array>
#include <cstdint>
#include <span>

#include "patterns/alternative.h"
#include "patterns/choice_tree.h"

namespace velmaro {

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
    for (int e = 1; e <= entries_; ++e) start_[e] = choices_.add(all_, first_[e], first_[e + 1]);
    static_assert(N <= kMaxAlternatives, "Book::kMaxAlternatives is too small for this book");
    for (std::size_t i = 0; i < N; ++i) symmetry_[i] = static_cast<std::int16_t>(alternatives[i].symmetry);
  }

  constexpr int entries() const { return entries_; }
  constexpr int endMarker() const { return entries_ + 1; }
  constexpr std::span<const Alternative> entry(int n) const {
    return all_.subspan(first_[n], first_[n + 1] - first_[n]);
  }
  constexpr std::span<const Alternative> alternatives() const { return all_; }

  // The index in alternatives() of the alternative of entry n that its
  // draws select: the first whose draws all hold, each draw made only when
  // a comparison needs it and serving one comparison.
  template <class DrawFn>
  int choose(int n, DrawFn&& draw) const {
    return choices_.choose(start_[n], draw);
  }
  // The symmetry class of alternative i, kept beside the others so that a
  // walk reads the alternatives themselves only where the board's class is
  // theirs.
  int symmetryOf(int i) const { return symmetry_[static_cast<std::size_t>(i)]; }

 private:
  std::span<const Alternative> all_;
  std::array<std::uint16_t, kBookBound + 2> first_{};
  int entries_ = 0;
  ChoiceTree choices_;
  std::array<ChoiceTree::Place, kBookBound + 2> start_{};
  static constexpr std::size_t kMaxAlternatives = 96;
  std::array<std::int16_t, kMaxAlternatives> symmetry_{};
};

}  // namespace velmaro

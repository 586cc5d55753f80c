#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "kit/seeded_random.h"

namespace velmaro {
namespace {

TEST(SeededRandom, DrawsLieInTheHalfOpenUnitInterval) {
  static_assert(SeededRandom::unitOf(0) == 0.0);
  static_assert(SeededRandom::unitOf(~std::uint64_t{0}) < 1.0);
  SeededRandom r;
  for (int i = 0; i < 100000; ++i) {
    const double u = r.random();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(SeededRandom, ReseedsInQuickSuccessionStartDifferentStreams) {
  SeededRandom r;
  std::set<std::uint64_t> firsts;
  for (int i = 0; i < 1000; ++i) {
    r.randomize();
    firsts.insert(r.next());
  }
  EXPECT_EQ(firsts.size(), 1000u);
}

TEST(SeededRandom, AReseedStartsAFreshStreamOnAClockThatReadsTheSame) {
  constexpr SeededRandom::Ticks sameTicks = [] { return std::uint64_t{0x5eed}; };
  SeededRandom reseeded(sameTicks), kept(sameTicks);
  std::set<std::uint64_t> seen;
  for (int stream = 0; stream < 100; ++stream) {
    if (stream > 0) reseeded.randomize();
    for (int i = 0; i < 3; ++i) {
      const std::uint64_t drawn = reseeded.next();
      const std::uint64_t continued = kept.next();
      EXPECT_TRUE(seen.insert(drawn).second) << "stream " << stream << " repeats a number";
      if (stream > 0) {
        EXPECT_NE(drawn, continued) << "stream " << stream << " goes on with the old one";
      }
    }
  }
}

TEST(SeededRandom, DrawsAreSpreadEvenly) {
  SeededRandom r;
  int below[10] = {};
  constexpr int kDraws = 200000;
  for (int i = 0; i < kDraws; ++i) ++below[static_cast<int>(r.random() * 10)];
  // Each tenth holds 20000 +- 5 standard deviations.
  for (int n : below) EXPECT_NEAR(n, kDraws / 10, 670);
}

}  // namespace
}  // namespace velmaro

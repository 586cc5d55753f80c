// Every reachable game of every variant, from both openings: what the
// computer may do in a turn, what the label says, and what the rules of play
// promise.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "explorer/rules.h"

namespace velmaro::explore {
namespace {

class ReachableGames : public ::testing::TestWithParam<Variant> {};

TEST_P(ReachableGames, KeepTheRulesOfATurnAndThePromisesOfPlay) {
  long moves = 0;
  std::vector<std::string> faults, broken;
  forEachMove(GetParam(), [&](const Position& from, int k, const std::vector<Outcome>& outcomes) {
    ++moves;
    double total = 0;
    for (const Outcome& o : outcomes) {
      total += o.probability;
      for (std::string& f : turnFaults(GetParam(), from, k, o.position)) faults.push_back(std::move(f));
      for (std::string& b : brokenPromises(GetParam(), from, k, o)) broken.push_back(std::move(b));
    }
    if (std::abs(total - 1.0) > 1e-9) faults.push_back("outcomes of a move add to " + std::to_string(total));
  });
  EXPECT_GT(moves, 1000);
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(broken, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Variants, ReachableGames, ::testing::ValuesIn(kVariants),
                         [](const auto& info) { return nameOf(info.param); });

// The explorer itself: outcomes and probabilities it must find.
std::map<std::string, double> chances(const std::vector<Outcome>& outcomes) {
  std::map<std::string, double> c;
  for (const Outcome& o : outcomes)
    if (o.probability > 0) c[text(cellsOf(o.position))] += o.probability;
  return c;
}

TEST(Explorer, FindsTheOpeningsWithTheirProbabilities) {
  const auto classic = chances(afterPass(newGame(Variant::kClassic)));
  ASSERT_EQ(classic.size(), 9u);
  for (const auto& [cells, p] : classic) EXPECT_NEAR(p, cells == "000020000" ? 0.35 : 0.08125, 1e-12) << cells;
  const auto crosses = chances(afterPass(newGame(Variant::kCrosses)));
  ASSERT_EQ(crosses.size(), 9u);
  for (const auto& [cells, p] : crosses) EXPECT_NEAR(p, cells == "000010000" ? 0.38 : 0.0775, 1e-12) << cells;
  const auto giveaway = afterPass(newGame(Variant::kGiveaway));
  ASSERT_EQ(giveaway.size(), 1u);
  EXPECT_EQ(text(cellsOf(giveaway[0].position)), "000020000");
}

TEST(Explorer, FollowsTheRandomMoveWhenNoCellIsSafe) {
  Position p = newGame(Variant::kCrosses);
  p.state.opener = 2;
  // The player's sixth cross leaves only the diagonal k = 1, 5, 9 empty.
  const char* board = "011101100";
  for (int k = 1; k <= 9; ++k) p.state.board[k] = static_cast<std::uint8_t>(board[k - 1] - '0');
  const auto outcomes = afterClick(p, 8);
  const std::map<std::string, double> expected{{"111101110", 0.25}, {"011111110", 0.5}, {"011101111", 0.25}};
  const auto found = chances(outcomes);
  ASSERT_EQ(found.size(), expected.size());
  for (const auto& [cells, p] : expected) EXPECT_NEAR(found.at(cells), p, 1e-12) << cells;
  for (const Outcome& o : outcomes) EXPECT_TRUE(o.facts.randomMove);
}

}  // namespace
}  // namespace velmaro::explore

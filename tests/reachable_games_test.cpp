// Every reachable game of every variant, from both openings: what the
// computer may do in a turn, what the label says, and what the rules of play
// promise.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "explorer/explorer.h"
#include "giveaway/giveaway_books.h"

namespace velmaro::explore {
namespace {

constexpr char kSymbol[] = ".XO";

bool lineOf(const std::array<int, 9>& c, int value) {
  for (const Line& line : kLines)
    if (c[line[0] - 1] == value && c[line[1] - 1] == value && c[line[2] - 1] == value) return true;
  return false;
}
bool anyLine(const std::array<int, 9>& c) { return lineOf(c, kCross) || lineOf(c, kNought); }
int count(const std::array<int, 9>& c, int value) { return static_cast<int>(std::count(c.begin(), c.end(), value)); }
std::string text(const std::array<int, 9>& c) {
  std::string s;
  for (int v : c) s += static_cast<char>('0' + v);
  return s;
}

std::string message(Variant v, int result) {
  if (result == 2) return std::string(kTieGame);
  const bool computerWon = result == 1;
  if (v == Variant::kClassic) return std::string(computerWon ? kYouLost : kYouWin);
  return std::string(computerWon ? kYouWin : kYouLost);
}

// Whether Book B entry 24's second alternative fits `pboard` in some orientation.
bool entry24SecondFits(const IntBoard& pboard) {
  struct Always final : RandomSource {
    double random() override { return 0.75; }  // at least 0.5: the second alternative
    void randomize() override {}
  } always;
  RecordingWindow window;
  TForm1 form(window, always);
  form.pboard = pboard;
  const auto entry = kGiveawayBookB.entry(24);
  return form.playEntry<std::int32_t>(entry.subspan(1, 1), form.ptempl, &TForm1::podd4);
}

struct Findings {
  long moves = 0;
  std::set<std::string> faults;        // broken rules of the turn and the label
  std::vector<std::string> claimsBroken;  // counterexamples to the promises of play
};

Findings explore(Variant variant) {
  Findings f;
  const int mark = variant == Variant::kCrosses ? kCross : kNought;
  forEachMove(variant, [&](const Position& from, int k, const std::vector<Outcome>& outcomes) {
    ++f.moves;
    std::array<int, 9> before = cellsOf(from);
    if (k != 0) before[k - 1] = kCross;
    double total = 0;
    for (const Outcome& o : outcomes) {
      total += o.probability;
      const std::array<int, 9> after = cellsOf(o.position);
      const GameState& s = o.position.state;
      std::ostringstream where;
      where << "from " << text(cellsOf(from)) << " opener " << int(from.state.opener) << " move " << k << " to "
            << text(after);
      // At most one mark, on an empty cell.
      int placed = 0;
      for (int i = 0; i < 9; ++i) {
        if (after[i] == before[i]) continue;
        if (before[i] != kEmpty || after[i] != mark) f.faults.insert("a mark changed or misplaced " + where.str());
        ++placed;
      }
      if (placed > 1) f.faults.insert("more than one mark in a turn " + where.str());
      // The screen shows the board.
      const std::string& screen = o.position.window.screen();
      for (int i = 0; i < 9; ++i) {
        const char want = variant == Variant::kCrosses ? (after[i] == kCross ? 'X' : '-') : kSymbol[after[i]];
        if (screen[i] != want) f.faults.insert("the screen does not show the board " + where.str());
      }
      // The label follows the result, and the result the board.
      const std::string& label = o.position.window.label();
      if (k != 0 && s.result != 0 && label != message(variant, s.result)) f.faults.insert("wrong message " + where.str());
      if ((k == 0 || s.result == 0) && label != from.window.label()) f.faults.insert("message changed " + where.str());
      if (s.result == 3 && !lineOf(after, kCross)) f.faults.insert("result 3 without a line " + where.str());
      if (s.result == 1 && variant != Variant::kCrosses && !lineOf(after, kNought))
        f.faults.insert("result 1 without a line of noughts " + where.str());
      if (s.result == 2 && count(after, kEmpty) != 0) f.faults.insert("a tie on a board with room " + where.str());
      if (k != 0 && s.result == 0 && count(after, kEmpty) == 0) f.faults.insert("a full board without a message " + where.str());

      // What play promises.
      const bool newNoughtLine = !lineOf(before, kNought) && lineOf(after, kNought);
      switch (variant) {
        case Variant::kClassic:
          if (newNoughtLine && s.result != 1) f.claimsBroken.push_back("classic: a book or fallback nought completed a line " + where.str());
          break;
        case Variant::kGiveaway:
          if (placed == 1 && s.moved == 1 && anyLine(after) && !anyLine(before))
            f.claimsBroken.push_back("giveaway: a book move completed a line " + where.str());
          if (newNoughtLine) f.claimsBroken.push_back("giveaway: the computer completed a line of noughts " + where.str());
          if (placed == 1 && o.facts.randomMove) f.claimsBroken.push_back("giveaway: the random move placed a nought " + where.str());
          if (k != 0 && from.state.opener != 1 && entry24SecondFits([&] {
                IntBoard b;
                for (int i = 0; i < 9; ++i) b[i + 1] = before[i];
                return b;
              }()))
            f.claimsBroken.push_back("giveaway: Book B entry 24's second alternative fits " + where.str());
          break;
        case Variant::kCrosses:
          if (placed == 1 && s.moved == 1 && lineOf(after, kCross) && !lineOf(before, kCross))
            f.claimsBroken.push_back("crosses: a book move completed a line " + where.str());
          if (count(after, kCross) >= 7 && !lineOf(after, kCross))
            f.claimsBroken.push_back("crosses: seven crosses without a line " + where.str());
          break;
      }
    }
    if (std::abs(total - 1.0) > 1e-9) f.faults.insert("outcome probabilities add to " + std::to_string(total));
  });
  return f;
}

class ReachableGames : public ::testing::TestWithParam<Variant> {};

TEST_P(ReachableGames, KeepTheRulesOfATurnAndThePromisesOfPlay) {
  const Findings f = explore(GetParam());
  EXPECT_GT(f.moves, 100);
  for (const std::string& fault : f.faults) ADD_FAILURE() << fault;
  for (const std::string& claim : f.claimsBroken) ADD_FAILURE() << claim;
  std::cout << "moves explored: " << f.moves << "\n";
}

INSTANTIATE_TEST_SUITE_P(Variants, ReachableGames,
                         ::testing::Values(Variant::kClassic, Variant::kGiveaway, Variant::kCrosses),
                         [](const auto& info) {
                           return std::string(info.param == Variant::kClassic ? "Classic"
                                              : info.param == Variant::kGiveaway ? "Giveaway" : "Crosses");
                         });

}  // namespace
}  // namespace velmaro::explore

// The crosses giveaway heuristic move: the first safe cell, or the random
// move when no cell is safe.

#include <optional>

#include "board_lines.h"
#include "draw_outcomes.h"
#include "game_fixture.h"

namespace velmaro::testing {
namespace {

class CrossesHeuristic : public GameTest {
 protected:
  CrossesHeuristic() { form.Button4Click(); }
};

// The first empty cell in index order at which a cross completes no line.
std::optional<int> firstSafeCell(const ByteBoard& b) {
  for (int k = 1; k <= 9; ++k) {
    if (b[k] != kEmpty) continue;
    ByteBoard after = b;
    after[k] = kCross;
    if (!hasLineOf(after, std::uint8_t{kCross})) return k;
  }
  return std::nullopt;
}

TEST_F(CrossesHeuristic, TakesTheFirstSafeCellWithoutDrawing) {
  struct Case {
    const char* before;
    int chosen;
  };
  const Case cases[] = {
      {"000010001", 2},  // the top left corner would complete the diagonal
      {"011000000", 4},  // the top left corner would complete column 1
      {"000010000", 1},
      {"000000000", 1},
  };
  for (const Case& c : cases) {
    form.board = byteBoard(c.before);
    form.result = 7;
    form.moved = 5;
    form.bnull();  // no draws are queued: a draw would throw
    ByteBoard expected = byteBoard(c.before);
    expected[c.chosen] = kCross;
    EXPECT_EQ(digits(form.board), digits(expected)) << c.before;
    EXPECT_EQ(form.result, 7) << c.before;
    EXPECT_EQ(form.moved, 5) << c.before;
    std::string shown(9, '-');
    for (int k = 1; k <= 9; ++k)
      if (expected[k] == kCross) shown[k - 1] = 'X';
    EXPECT_EQ(window.screen(), shown) << c.before;
    form.Button4Click();
  }
}

// On every board of crosses without a complete line, the cross goes to the
// first safe cell; when there is none, the random move puts it on the first
// empty cell of an ascending scan whose draw is above one half.
TEST_F(CrossesHeuristic, AgreesWithTheFirstSafeCellOnEveryBoard) {
  int boards = 0;
  for (int bits = 0; bits < 512; ++bits) {
    ByteBoard before;
    for (int k = 1; k <= 9; ++k) before[k] = (bits >> (k - 1)) & 1;
    if (hasLineOf(before, std::uint8_t{kCross})) continue;
    ++boards;
    ByteBoard expected = before;
    const std::optional<int> safe = firstSafeCell(before);
    if (safe) {
      expected[*safe] = kCross;
    } else {
      draws({0.1, 0.9});
      int first = 1;
      while (before[first] != kEmpty) ++first;
      expected[first] = kCross;
    }
    form.board = before;
    const long long drawsBefore = chance.draws();
    form.bnull();
    EXPECT_EQ(digits(form.board), digits(expected)) << digits(before);
    EXPECT_EQ(chance.draws() - drawsBefore, safe ? 0 : 2) << digits(before);
  }
  EXPECT_GT(boards, 0);
}

TEST_F(CrossesHeuristic, RandomMoveEndsOnTheOpenDiagonalWhenNoCellIsSafe) {
  const Outcomes outcomes = drawOutcomes([](const std::vector<double>& given) -> std::optional<std::string> {
    RecordingWindow window;
    ScriptedRandom chance;
    TForm1 form(window, chance);
    form.FormCreate();
    form.Button4Click();
    for (double u : given) chance.add(u);
    form.board = byteBoard("011101110");
    try {
      form.bnull();
    } catch (const ScriptedRandom::OutOfDraws&) {
      return std::nullopt;
    }
    EXPECT_TRUE(hasLineOf(form.board, std::uint8_t{kCross}));
    return digits(form.board) + " " + window.screen();
  });
  const Outcomes expected{{"111101110 XXXX-XXX-", 0.25}, {"011111110 -XXXXXXX-", 0.5}, {"011101111 -XXX-XXXX", 0.25}};
  EXPECT_TRUE(sameOutcomes(outcomes, expected)) << describe(outcomes);
}

}  // namespace
}  // namespace velmaro::testing

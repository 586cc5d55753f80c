// The giveaway books: what the tables promise of themselves, how an entry's
// draws choose its alternative, the answers to the first moves, and the
// re-seeding before every entry of a walk.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board_lines.h"
#include "book_checks.h"
#include "game_fixture.h"
#include "giveaway/giveaway_books.h"

namespace velmaro::testing {
namespace {

int countOf(const ByteBoard& b, std::uint8_t value) {
  return static_cast<int>(std::count(b.cell.begin(), b.cell.end(), value));
}

TEST(GiveawayBooks, TablesKeepTheirOwnRules) {
  EXPECT_EQ(kGiveawayBookA.entries(), 10);
  EXPECT_EQ(kGiveawayBookB.entries(), 30);
  for (const Book* book : {&kGiveawayBookA, &kGiveawayBookB}) {
    const bool bookA = book == &kGiveawayBookA;
    for (const Alternative& alt : book->alternatives()) {
      SCOPED_TRACE((bookA ? "Book A entry " : "Book B entry ") + std::to_string(alt.entry));
      ByteBoard p = orientedTemplate<std::uint8_t>(alt.rows, 1);
      EXPECT_EQ(countOf(p, kTarget), 1);
      const bool threeCrosses = !bookA && alt.entry == 24 && alt.draws[0].cmp == Draw::kAtLeast;
      const int crossesOverNoughts = countOf(p, kCross) - countOf(p, kNought);
      EXPECT_EQ(crossesOverNoughts, bookA ? 0 : threeCrosses ? 2 : 1);
      EXPECT_FALSE(hasLineOf(p, std::uint8_t{kCross}));
      EXPECT_FALSE(hasLineOf(p, std::uint8_t{kNought}));
      std::replace(p.cell.begin(), p.cell.end(), std::uint8_t{kTarget}, std::uint8_t{kNought});
      EXPECT_FALSE(hasLineOf(p, std::uint8_t{kNought}));
      EXPECT_GE(p.countEmpty(), 2);
    }
  }
  // The one exception: three crosses and one nought.
  const Alternative& odd = kGiveawayBookB.entry(24)[1];
  const ByteBoard p = orientedTemplate<std::uint8_t>(odd.rows, 1);
  EXPECT_EQ(countOf(p, kCross), 3);
  EXPECT_EQ(countOf(p, kNought), 1);
}

// For every entry, draws on both sides of every threshold (and at it) choose
// exactly the one alternative whose outcomes they meet, making only the draws
// that branch needs; and each alternative comes with its stated chance.
TEST(GiveawayBooks, DrawsChooseEveryAlternativeWithItsChance) {
  struct Chance {
    int entry;
    std::vector<double> ofAlternatives;
  };
  const std::vector<Chance> bookB = {{1, std::vector<double>(8, 0.125)}, {22, {0.26, 0.37, 0.37}}, {24, {0.5, 0.5}}};

  for (const Book* book : {&kGiveawayBookA, &kGiveawayBookB}) {
    for (int e = 1; e <= book->entries(); ++e) {
      SCOPED_TRACE("entry " + std::to_string(e));
      const auto entry = book->entry(e);
      const std::vector<double> chance = alternativeChances(entry);

      std::vector<double> expected(entry.size(), 1.0);
      for (const Chance& c : bookB) {
        if (book == &kGiveawayBookB && c.entry == e) expected = c.ofAlternatives;
      }
      ASSERT_EQ(entry.size(), expected.size());
      for (std::size_t a = 0; a < entry.size(); ++a)
        EXPECT_NEAR(chance[a], expected[a], 1e-12) << "alternative " << a + 1;
    }
  }
}

struct FirstAnswer {
  const char* name;
  bool pass;  // the computer opened in the centre
  int cross;
  std::vector<double> draws;
  int entry;  // the entry that answers
  int nought;
};

class GiveawayFirstAnswer : public GameTest, public ::testing::WithParamInterface<FirstAnswer> {};

TEST_P(GiveawayFirstAnswer, ComesFromTheBook) {
  const FirstAnswer& a = GetParam();
  form.Button2Click();
  if (a.pass) form.Button3Click();
  for (double u : a.draws) chance.add(u);

  click(a.cross);

  IntBoard expected;
  if (a.pass) expected[5] = kNought;
  expected[a.cross] = kCross;
  expected[a.nought] = kNought;
  EXPECT_EQ(digits(form.pboard), digits(expected));
  EXPECT_EQ(form.moved, 1);
  EXPECT_EQ(form.pattno, a.entry);
  EXPECT_EQ(chance.reseeds(), a.entry);
  EXPECT_EQ(chance.draws(), static_cast<long long>(a.draws.size()));
}

// Book B's entry 1 spends three draws on every first cross; on a corner,
// entries 22 and 24 spend one more each.
const double kLow = std::nextafter(0.5, 0.0);
INSTANTIATE_TEST_SUITE_P(
    Moves, GiveawayFirstAnswer,
    ::testing::Values(FirstAnswer{"CentreLowLowLow", false, 5, {kLow, kLow, kLow}, 1, 2},
                      FirstAnswer{"CentreLowLowHigh", false, 5, {kLow, kLow, 0.5}, 1, 4},
                      FirstAnswer{"CentreLowHighLow", false, 5, {kLow, 0.5, kLow}, 1, 8},
                      FirstAnswer{"CentreLowHighHigh", false, 5, {kLow, 0.5, 0.5}, 1, 6},
                      FirstAnswer{"CentreHighLowLow", false, 5, {0.5, kLow, kLow}, 1, 3},
                      FirstAnswer{"CentreHighLowHigh", false, 5, {0.5, kLow, 0.5}, 1, 1},
                      FirstAnswer{"CentreHighHighLow", false, 5, {0.5, 0.5, kLow}, 1, 7},
                      FirstAnswer{"CentreHighHighHigh", false, 5, {0.5, 0.5, 0.5}, 1, 9},
                      FirstAnswer{"EdgeLeft", false, 2, {0.1, 0.1, 0.1}, 2, 6},
                      FirstAnswer{"EdgeRight", false, 8, {0.9, 0.9, 0.9}, 2, 6},
                      FirstAnswer{"EdgeTop", false, 4, {0.1, 0.9, 0.1}, 2, 8},
                      FirstAnswer{"EdgeBottom", false, 6, {0.9, 0.1, 0.9}, 2, 8},
                      FirstAnswer{"CornerTopLeft", false, 1, {0.1, 0.1, 0.1, 0.1, 0.1}, 28, 6},
                      FirstAnswer{"CornerTopRight", false, 7, {0.9, 0.9, 0.9, 0.9, 0.9, 0.9}, 28, 6},
                      FirstAnswer{"CornerBottomLeft", false, 3, {0.1, 0.1, 0.1, 0.5, 0.5, 0.1}, 28, 8},
                      FirstAnswer{"CornerBottomRight", false, 9, {0.1, 0.1, 0.1, 0.1, 0.9}, 28, 4},
                      FirstAnswer{"PassThenEdgeLeft", true, 2, {}, 1, 8},
                      FirstAnswer{"PassThenEdgeRight", true, 8, {}, 1, 2},
                      FirstAnswer{"PassThenEdgeTop", true, 4, {}, 1, 6},
                      FirstAnswer{"PassThenEdgeBottom", true, 6, {}, 1, 4},
                      FirstAnswer{"PassThenCornerTopLeft", true, 1, {}, 2, 9},
                      FirstAnswer{"PassThenCornerBottomRight", true, 9, {}, 2, 1},
                      FirstAnswer{"PassThenCornerBottomLeft", true, 3, {}, 2, 7},
                      FirstAnswer{"PassThenCornerTopRight", true, 7, {}, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Logs each re-seed as 'r' and each draw as 'd'; every draw is 0.1.
class LoggingRandom final : public RandomSource {
 public:
  double random() override {
    log += 'd';
    return 0.1;
  }
  void randomize() override { log += 'r'; }
  std::string log;
};

class GiveawayBookWalk : public GameTest {
 protected:
  LoggingRandom logged;
  TForm1 walker{window, logged};
};

TEST_F(GiveawayBookWalk, ReseedsBeforeEveryEntryAndTheEndMarker) {
  TForm1& form = walker;
  LoggingRandom& chance = logged;
  // Full, with no line: no entry fits, so each walk runs to its end marker.
  form.pboard = intBoard("112221112");
  const IntBoard full = form.pboard;

  form.opener = 1;
  form.podd3();
  EXPECT_EQ(chance.log, std::string(11, 'r'));
  EXPECT_EQ(form.pattno, 11);

  chance.log.clear();
  form.opener = 2;
  form.podd3();
  // Entry 1 draws three times, entries 22 and 24 once each (0.1 is below
  // their first thresholds).
  EXPECT_EQ(chance.log, "rddd" + std::string(20, 'r') + "rd" + "r" + "rd" + std::string(6, 'r') + "r");
  EXPECT_EQ(form.pattno, 31);
  EXPECT_EQ(form.pboard, full);
  EXPECT_EQ(form.moved, 0);
  EXPECT_EQ(window.screen(), "---------");  // nothing painted
}

}  // namespace
}  // namespace velmaro::testing

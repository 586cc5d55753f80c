// The crosses giveaway pattern books: the tables themselves, and the walk
// that plays their first fitting entry.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "board_lines.h"
#include "book_checks.h"
#include "crosses/crosses_books.h"
#include "draw_outcomes.h"
#include "game_fixture.h"

namespace velmaro::testing {
namespace {

// The chance of each alternative when its entry is reached, in book order.
constexpr double kBookAChances[] = {
    0.5,   0.5,                                                             // 1
    1,                                                                      // 2
    0.25,  0.125,  0.125,  0.25,   0.25,                                    // 3
    1,                                                                      // 4
    1,                                                                      // 5
    0.38,  0.0775, 0.0775, 0.0775, 0.0775, 0.0775, 0.0775, 0.0775, 0.0775,  // 6
    1,                                                                      // 7
    1,                                                                      // 8
    0.5,   0.5,                                                             // 9
    0.5,   0.5,                                                             // 10
    0.25,  0.25,   0.125,  0.125,  0.125,  0.125,                           // 11
    1,                                                                      // 12
    1,                                                                      // 13
    0.5,   0.5,                                                             // 14
    0.5,   0.5,                                                             // 15
    0.5,   0.5,                                                             // 16
    1,                                                                      // 17
    1,                                                                      // 18
    0.5,   0.5,                                                             // 19
    0.5,   0.5,                                                             // 20
    1,                                                                      // 21
    0.25,  0.25,   0.25,   0.25,                                            // 22
    0.335, 0.335,  0.165,  0.165,                                           // 23
    0.15,  0.15,   0.175,  0.175,  0.175,  0.175,                           // 24
    0.5,   0.5,                                                             // 25
    0.5,   0.5,                                                             // 26
};
constexpr double kBookBChances[] = {
    0.125, 0.125, 0.125, 0.125,  0.125,  0.125,  0.125,  0.125,  // 1
    1,                                                           // 2
    1,                                                           // 3
    0.5,   0.5,                                                  // 4
    0.33,  0.335, 0.335,                                         // 5
    0.25,  0.25,  0.25,  0.25,                                   // 6
    0.3,   0.7,                                                  // 7
    1,                                                           // 8
    0.335, 0.335, 0.165, 0.165,                                  // 9
    1,                                                           // 10
    0.5,   0.25,  0.25,                                          // 11
    1,                                                           // 12
    1,                                                           // 13
    0.3,   0.105, 0.105, 0.1225, 0.1225, 0.1225, 0.1225,         // 14
    1,                                                           // 15
    0.5,   0.5,                                                  // 16
    1,                                                           // 17
    0.125, 0.125, 0.125, 0.125,  0.125,  0.125,  0.125,  0.125,  // 18
    0.3,   0.175, 0.175, 0.175,  0.175,                          // 19
};

struct BookCase {
  const char* name;
  const Book& book;
  int entries;
  std::span<const double> chances;
  int crossesMod2;  // the computer moves on an even board in its own games
};
const BookCase kBooks[] = {
    {"A", kCrossesBookA, 26, kBookAChances, 0},
    {"B", kCrossesBookB, 19, kBookBChances, 1},
};

double chanceOf(const Draw& d) { return d.cmp == Draw::kBelow ? d.threshold : 1 - d.threshold; }

TEST(CrossesBooks, PatternsPlaceOneCrossAndNeverCompleteALine) {
  for (const BookCase& b : kBooks) {
    EXPECT_EQ(b.book.entries(), b.entries) << b.name;
    for (int e = 1; e <= b.book.entries(); ++e) {
      const std::span<const Alternative> entry = b.book.entry(e);
      ASSERT_FALSE(entry.empty()) << b.name << e;
      const ByteBoard crossesOfFirst = [&] {
        ByteBoard t = entry.front().oriented[0];
        for (int k = 1; k <= 9; ++k)
          if (t[k] == kTarget) t[k] = kEmpty;
        return t;
      }();
      const int crosses = 9 - crossesOfFirst.countEmpty();
      EXPECT_TRUE(crosses % 2 == b.crossesMod2 && crosses <= 5) << b.name << e;
      for (const Alternative& alt : entry) {
        ByteBoard t = alt.oriented[0];
        int targets = 0;
        for (const PatternRow& row : alt.rows)
          for (char ch : row) {
            EXPECT_TRUE(ch == '0' || ch == '1' || ch == '3') << b.name << e;
            targets += ch == '3';
          }
        EXPECT_EQ(targets, 1) << b.name << e;
        for (int k = 1; k <= 9; ++k) {
          if (t[k] == kTarget) {
            t[k] = kEmpty;
            EXPECT_EQ(t, crossesOfFirst) << b.name << e << " shows other crosses";
            t[k] = kCross;
            EXPECT_FALSE(hasLineOf(t, std::uint8_t{kCross})) << b.name << e;
            break;
          }
        }
      }
    }
  }
}

// The draws of an entry lead to exactly one alternative whatever numbers
// come up, with the chance that the book gives it.
TEST(CrossesBooks, DrawsSelectOneAlternativeWithItsChance) {
  for (const BookCase& b : kBooks) {
    ASSERT_EQ(b.book.alternatives().size(), b.chances.size()) << b.name;
    std::size_t i = 0;
    for (int e = 1; e <= b.book.entries(); ++e) {
      const std::span<const Alternative> entry = b.book.entry(e);
      double sum = 0;
      for (const Alternative& alt : entry) {
        double implied = 1;
        for (int d = 0; d < alt.drawCount; ++d) implied *= chanceOf(alt.draws[d]);
        EXPECT_NEAR(implied, b.chances[i], 1e-12) << b.name << e << " alternative " << i;
        sum += b.chances[i++];
      }
      EXPECT_NEAR(sum, 1, 1e-12) << b.name << e;

      const std::vector<double> chosen = alternativeChances(entry);
      for (std::size_t a = 0; a < entry.size(); ++a)
        EXPECT_NEAR(chosen[a], b.chances[i - entry.size() + a], 1e-12) << b.name << e << " alternative " << a + 1;
    }
  }
}

// Chance that hands the draws of one book entry out of a list and gives
// every other draw the same filler number, so that the entries before the
// one that fits cost nothing to enumerate.
class OneEntryChance final : public RandomSource {
 public:
  OneEntryChance(int entry, double filler, const std::vector<double>& draws)
      : entry_(entry), filler_(filler), draws_(draws) {}
  void watch(const std::uint8_t& pattno) { pattno_ = &pattno; }

  double random() override {
    if (*pattno_ != entry_) return filler_;
    if (next_ == draws_.size()) throw ScriptedRandom::OutOfDraws{};
    return draws_[next_++];
  }
  void randomize() override { ++reseeds; }

  int reseeds = 0;

 private:
  const std::uint8_t* pattno_ = nullptr;
  int entry_;
  double filler_;
  const std::vector<double>& draws_;
  std::size_t next_ = 0;
};

// Where the computer's first cross goes, with its chance, after the pass
// (player 0) or after the player's first cross on cell k.
Outcomes firstAnswer(int player, int fittingEntry, double filler) {
  return drawOutcomes([&](const std::vector<double>& given) -> std::optional<std::string> {
    RecordingWindow window;
    OneEntryChance chance(fittingEntry, filler, given);
    TForm1 form(window, chance);
    chance.watch(form.pattno);
    form.FormCreate();
    form.Button4Click();
    try {
      if (player == 0)
        form.Button3Click();
      else
        form.FormMouseDown(pressPointOf(player).x, pressPointOf(player).y);
    } catch (const ScriptedRandom::OutOfDraws&) {
      return std::nullopt;
    }
    EXPECT_EQ(form.moved, 1);
    EXPECT_EQ(form.pattno, fittingEntry);
    EXPECT_EQ(chance.reseeds, 1);
    EXPECT_EQ(form.result, 0);
    EXPECT_FALSE(window.button3());
    ByteBoard computer = form.board;
    if (player != 0) computer[player] = kEmpty;
    EXPECT_EQ(computer.countEmpty(), 8);
    for (int k = 1; k <= 9; ++k)
      if (computer[k] == kCross) return std::to_string(k);
    return "none";
  });
}

TEST(CrossesBookWalk, FirstAnswersFallWithTheBooksChances) {
  struct Case {
    const char* opening;
    int player;
    int fittingEntry;
    std::map<int, double> cells;
  };
  const double edge = 0.1225, corner = 0.125, rest = 0.0775;
  const Case cases[] = {
      {"pass",
       0,
       6,
       {{1, rest}, {2, rest}, {3, rest}, {4, rest}, {5, 0.38}, {6, rest}, {7, rest}, {8, rest}, {9, rest}}},
      {"centre",
       5,
       1,
       {{1, corner}, {2, corner}, {3, corner}, {4, corner}, {6, corner}, {7, corner}, {8, corner}, {9, corner}}},
      {"corner",
       1,
       18,
       {{2, corner}, {3, corner}, {4, corner}, {5, corner}, {6, corner}, {7, corner}, {8, corner}, {9, corner}}},
      {"corner",
       9,
       18,
       {{1, corner}, {2, corner}, {3, corner}, {4, corner}, {5, corner}, {6, corner}, {7, corner}, {8, corner}}},
      // Beside the left edge cell lie the corners 1 and 3; the edge cells
      // at right angles are 4 and 6, and the opposite edge cell 8 is never
      // chosen.
      {"edge", 2, 14, {{1, 0.105}, {3, 0.105}, {4, edge}, {5, 0.3}, {6, edge}, {7, edge}, {9, edge}}},
      {"edge", 6, 14, {{1, edge}, {2, edge}, {3, 0.105}, {5, 0.3}, {7, edge}, {8, edge}, {9, 0.105}}},
  };
  for (const Case& c : cases) {
    Outcomes expected;
    for (const auto& [k, p] : c.cells) expected[std::to_string(k)] = p;
    for (int piece = 0; piece < kDrawPieces; ++piece) {
      const Outcomes outcomes = firstAnswer(c.player, c.fittingEntry, pieceMiddle(piece));
      EXPECT_TRUE(sameOutcomes(outcomes, expected)) << c.opening << " " << c.player << "\n" << describe(outcomes);
    }
  }
}

class CrossesBookWalkGame : public GameTest {
 protected:
  CrossesBookWalkGame() { form.Button4Click(); }
};

TEST_F(CrossesBookWalkGame, ReseedsBeforeItsFirstDraw) {
  form.opener = 2;
  form.board = byteBoard("000010000");
  EXPECT_THROW(form.bpodd3(), ScriptedRandom::OutOfDraws);
  EXPECT_EQ(chance.reseeds(), 1);
  EXPECT_EQ(chance.draws(), 0);
}

// Six crosses: more than any entry shows, so every entry is drawn and tried
// and the walk stops at the end marker.
TEST_F(CrossesBookWalkGame, BoardThatNoEntryFitsIsLeftAlone) {
  struct Case {
    std::uint8_t opener;
    int drawsAllLow;  // the draws of every entry when each number is 0.1
  };
  for (const Case& c : {Case{1, 21}, Case{2, 17}}) {
    form.opener = c.opener;
    form.board = byteBoard("011101110");
    for (int i = 0; i < c.drawsAllLow; ++i) draws({0.1});
    const long long before = chance.draws();
    form.moved = 0;
    form.bpodd3();
    EXPECT_EQ(chance.draws() - before, c.drawsAllLow);
    EXPECT_EQ(digits(form.board), "011101110");
    EXPECT_EQ(form.moved, 0);
    EXPECT_EQ(form.pattno, c.opener == 1 ? 27 : 20);
    EXPECT_EQ(window.screen(), "---------");
    EXPECT_THROW(chance.random(), ScriptedRandom::OutOfDraws);
  }
}

}  // namespace
}  // namespace velmaro::testing

// The classic books' data, the book walk and the random fallback move.

#include "classic/classic_books.h"
#include "book_checks.h"
#include "game_fixture.h"

namespace velmaro::testing {
namespace {

TEST(ClassicBooks, HoldTheirEntriesAndPositions) {
  EXPECT_EQ(kClassicBookA.entries(), 38);
  EXPECT_EQ(kClassicBookB.entries(), 32);
  for (const Book* book : {&kClassicBookA, &kClassicBookB}) {
    const int moreCrosses = book == &kClassicBookA ? 0 : 1;
    for (const Alternative& alt : book->alternatives()) {
      EXPECT_EQ(countDigit(alt, '3'), 1) << "entry " << alt.entry;
      EXPECT_EQ(countDigit(alt, '1'), countDigit(alt, '2') + moreCrosses) << "entry " << alt.entry;
      for (const PatternRow& row : alt.rows)
        for (char c : row) EXPECT_TRUE(c >= '0' && c <= '3') << "entry " << alt.entry;
    }
  }
}

TEST(ClassicBooks, EveryOutcomeOfTheDrawsSelectsOneAlternative) {
  for (const Book* book : {&kClassicBookA, &kClassicBookB}) {
    int withAlternatives = 0;
    for (int e = 1; e <= book->entries(); ++e) {
      const std::vector<double> chance = alternativeChances(book->entry(e));
      double total = 0;
      for (double p : chance) {
        EXPECT_GT(p, 0) << "entry " << e << ": an alternative no draw reaches";
        total += p;
      }
      EXPECT_NEAR(total, 1.0, 1e-12) << "entry " << e;
      withAlternatives += book->entry(e).size() > 1;
    }
    EXPECT_EQ(withAlternatives, book == &kClassicBookA ? 5 : 8);
  }
}

class ClassicBookWalk : public GameTest {
 protected:
  ClassicBookWalk() { form.Button1Click(); }
};

TEST_F(ClassicBookWalk, DrawsForEveryEntryItPassesEvenWhenNoneFits) {
  // A board no entry of Book A fits: its entries 3, 10, 27, 30 and 36 still
  // draw; entry 10 draws twice when its first draw is 0.3 or more. Then the
  // fallback draws its direction and one number per empty cell it visits.
  const struct {
    double entry10First;
    long long draws;
  } cases[] = {{0.1, 5 + 2}, {0.3, 6 + 2}};
  for (const auto& c : cases) {
    FreshGame game;
    auto& [w, r, f] = game;
    f.opener = 1;
    f.board = byteBoard("221112000");  // three crosses, three noughts, no entry fits
    r.add(0.9);                        // entry 3
    r.add(c.entry10First);
    if (c.entry10First >= 0.3) r.add(0.9);
    for (double u : {0.9, 0.9, 0.9}) r.add(u);  // entries 27, 30, 36
    for (double u : {0.1, 0.9}) r.add(u);       // fallback: ascending, first empty cell k = 7
    f.kresglav();
    EXPECT_EQ(digits(f.board), "221112200");
    EXPECT_EQ(r.draws(), c.draws) << "entry 10 first draw " << c.entry10First;
  }
}

TEST_F(ClassicBookWalk, FallbackTakesTheFirstOrSecondEmptyCellOfItsScan) {
  // Book B on a board no entry fits, with two empty cells (k = 7 and k = 8).
  const struct {
    std::vector<double> fallback;  // direction, then a draw per empty cell
    const char* after;
  } cases[] = {
      {{0.49, 0.51}, "112212201"},      // ascending, first empty cell
      {{0.49, 0.5, 0.0}, "112212021"},  // 0.5 is not above 0.5: the second
      {{0.5, 0.51}, "112212021"},       // exactly 0.5: descending, first is k = 8
      {{0.9, 0.2, 0.7}, "112212201"},   // descending, second empty cell is k = 7
  };
  for (const auto& c : cases) {
    FreshGame game;
    auto& [w, r, f] = game;
    f.opener = 2;
    f.board = byteBoard("112212001");
    // Book B's entries with alternatives draw first: 2 (twice), 7, 8, 9, 13 (twice at 0.9), 14, 16, 29.
    for (int i = 0; i < 10; ++i) r.add(0.9);
    for (double u : c.fallback) r.add(u);
    f.kresglav();
    EXPECT_EQ(digits(f.board), c.after);
    EXPECT_EQ(r.draws(), 10 + static_cast<long long>(c.fallback.size()));
  }
}

TEST_F(ClassicBookWalk, FallbackWithOneEmptyCellMayPlaceNothing) {
  form.opener = 2;
  form.board = byteBoard("112221120");
  for (int i = 0; i < 10; ++i) chance.add(0.9);
  draws({0.1, 0.5});  // ascending; the only empty cell's draw is not above 0.5
  form.kresglav();
  EXPECT_EQ(digits(form.board), "112221120");
  EXPECT_EQ(chance.draws(), 12);
}

}  // namespace
}  // namespace velmaro::testing

// Templates in the eight orientations, and the matcher.

#include <array>

#include "book_entry.h"
#include "classic/classic_books.h"
#include "game_fixture.h"
#include "patterns/book_walk.h"

namespace velmaro::testing {
namespace {

std::string templateDigits(const PatternRows& rows, int o) {
  const IntBoard t = orientedTemplate<std::int32_t>(rows, o);
  std::string s;
  for (int k = 1; k <= 9; ++k) s += static_cast<char>('0' + t[k]);
  return s;
}

TEST(Orientations, LayAnAsymmetricPatternInTheirFixedOrder) {
  const PatternRows rows{{{'1', '2', '3'}, {'4', '5', '6'}, {'7', '8', '9'}}};
  const char* expected[8] = {
      "123456789",  // 1 as laid down: row p is column p
      "321654987",  // 2 mirrored top to bottom
      "147258369",  // 3 mirrored in the diagonal from top left
      "369258147",  // 4 turned a quarter clockwise
      "789456123",  // 5 mirrored left to right
      "741852963",  // 6 turned a quarter counter-clockwise
      "987654321",  // 7 turned half
      "963852741",  // 8 mirrored in the diagonal from top right
  };
  for (int o = 1; o <= 8; ++o) EXPECT_EQ(templateDigits(rows, o), expected[o - 1]) << "orientation " << o;
}

TEST(Orientations, WorkedExample) {
  const PatternRows rows{{{'0', '1', '3'}, {'0', '2', '0'}, {'0', '0', '0'}}};
  EXPECT_EQ(templateDigits(rows, 1), "013020000");
  EXPECT_EQ(templateDigits(rows, 4), "300120000");  // cross k = 4, nought k = 5, target k = 1
}

class Matcher : public GameTest {
 protected:
  // krestik with `templ`; returns what it left in `nomatch`.
  int match(const char* onBoard, const char* withTempl) {
    form.board = byteBoard(onBoard);
    form.templ = byteBoard(withTempl);
    form.nomatch = 0;
    form.krestik();
    return form.nomatch;
  }
};

TEST_F(Matcher, FitsOnlyWhenEveryCellAgrees) {
  const struct {
    const char* board;
    const char* templ;
    bool fits;
    const char* after;
  } cases[] = {
      {"010020000", "013020000", true, "012020000"},
      {"010020001", "013020000", false, "010020001"},  // an extra mark where the template shows 0
      {"020020000", "013020000", false, "020020000"},  // a nought where it shows a cross
      {"012020000", "013020000", false, "012020000"},  // the target is taken
      {"100000000", "133000003", true, "122000002"},   // every target receives the mark
      {"010020000", "010020000", true, "010020000"},   // no target: a fit that writes nothing
  };
  for (const auto& c : cases) {
    window.draw(form.bmpboard, 20, 60);
    EXPECT_EQ(match(c.board, c.templ), c.fits ? 0 : 1) << c.templ << " on " << c.board;
    EXPECT_EQ(digits(form.board), c.after);
    EXPECT_EQ(window.screen() != "---------", c.fits) << "a fit repaints, a misfit does not";
  }
}

TEST_F(Matcher, NeverClearsNomatchAndOnlyTheGiveawayMatchersSetMoved) {
  form.board = byteBoard("010020000");
  form.templ = byteBoard("013020000");
  form.nomatch = 1;
  form.krestik();
  EXPECT_EQ(form.nomatch, 1);
  EXPECT_EQ(form.moved, 0);

  form.pboard = intBoard("010020000");
  form.ptempl = intBoard("013020000");
  form.nomatch = 0;
  form.podd4();
  EXPECT_EQ(digits(form.pboard), "012020000");
  EXPECT_EQ(form.moved, 1);

  form.moved = 0;
  form.board = byteBoard("010010000");
  form.templ = byteBoard("013010000");
  form.bpodd4();
  EXPECT_EQ(digits(form.board), "011010000") << "the crosses giveaway matcher writes a cross";
  EXPECT_EQ(form.moved, 1);
}

TEST_F(Matcher, TheWalkPlaysTheLowestFittingOrientation) {
  // Cross in the top-left corner, target on an edge beside it: orientation 1
  // puts the target below the cross, orientation 3 to its right.
  static constexpr Alternative entry[] = {{1, "130", "000", "000"}};
  form.board = byteBoard("100000000");
  EXPECT_TRUE(playEntry<std::uint8_t>(form, chance, entry, symmetryClass(form.board), form.templ, &TForm1::krestik));
  EXPECT_EQ(digits(form.board), "120000000");
  form.board = byteBoard("100200000");  // the cell below is free, the one to the right taken
  EXPECT_FALSE(playEntry<std::uint8_t>(form, chance, entry, symmetryClass(form.board), form.templ, &TForm1::krestik));
  form.board = byteBoard("000000001");  // the opposite corner: turned half
  EXPECT_TRUE(playEntry<std::uint8_t>(form, chance, entry, symmetryClass(form.board), form.templ, &TForm1::krestik));
  EXPECT_EQ(digits(form.board), "000000021");
  EXPECT_EQ(form.patt1, (PatternRow{'1', '3', '0'}));
}

TEST_F(Matcher, AFullBoardFitsNoTemplateWithATarget) {
  for (int i = 0; i < 200; ++i) chance.add(0.5);
  for (const Alternative& alt : kClassicBookBRows) {
    form.board = byteBoard("122221112");
    EXPECT_FALSE(playEntry<std::uint8_t>(form, chance, std::span(&alt, 1), symmetryClass(form.board), form.templ,
                                         &TForm1::krestik))
        << "entry " << alt.entry;
  }
}

}  // namespace
}  // namespace velmaro::testing

namespace velmaro::testing {
namespace {

TEST(SymmetryClass, IsTheSameInEveryOrientation) {
  for (const Alternative& alt : kClassicBookARows)
    for (const auto& t : alt.oriented) EXPECT_EQ(symmetryClass(t), alt.symmetry) << "entry " << alt.entry;
}

// The walk passes over patterns whose centre, corners and edges hold other
// marks than the board's; it must never pass over one that would fit.
TEST_F(Matcher, TheWalkPassesOverOnlyPatternsThatFitNowhere) {
  for (int i = 0; i < 100; ++i) chance.add(0.0);
  for (int code = 0; code < 19683; ++code) {
    ByteBoard b;
    for (int k = 1, n = code; k <= 9; ++k, n /= 3) b[k] = static_cast<std::uint8_t>(n % 3);
    for (const Alternative& alt : kClassicBookBRows) {
      if (alt.drawCount > 0) continue;  // fixed entries: no draws to make
      bool fitsSomewhere = false;
      for (const auto& t : alt.oriented) {
        form.board = b;
        form.templ = t;
        form.nomatch = 0;
        form.krestik();
        fitsSomewhere = fitsSomewhere || form.nomatch == 0;
      }
      form.board = b;
      ASSERT_EQ(playEntry<std::uint8_t>(form, chance, std::span(&alt, 1), symmetryClass(form.board), form.templ,
                                        &TForm1::krestik),
                fitsSomewhere)
          << "entry " << alt.entry << " on " << digits(b);
    }
  }
}

// Laying the pattern as the matcher sees it: its rows, then every
// orientation in turn until one fits.
bool layAllEight(TForm1& form, const Alternative& alt) {
  form.patt1 = alt.rows[0];
  form.patt2 = alt.rows[1];
  form.patt3 = alt.rows[2];
  if (symmetryClass(form.board) != alt.symmetry) {
    form.nomatch = 1;
    return false;
  }
  for (int o = 0; o < kOrientations; ++o) {
    layTemplate(alt, o, form.templ);
    form.nomatch = 0;
    form.krestik();
    if (form.nomatch == 0) return true;
  }
  return false;
}

// The walk lays only the orientation that fits, or the last: the game's
// state must end as when it lays all eight.
TEST_F(Matcher, LayingOnlyTheFittingOrientationLeavesTheSameState) {
  for (int code = 0; code < 19683; ++code) {
    ByteBoard b;
    for (int k = 1, n = code; k <= 9; ++k, n /= 3) b[k] = static_cast<std::uint8_t>(n % 3);
    for (const Alternative& alt : kClassicBookBRows) {
      form.board = b;
      const GameState before = form;
      const bool packedFits = layAlternative(form, alt, boardKey(b), form.templ, &TForm1::krestik);
      const GameState packed = form;
      static_cast<GameState&>(form) = before;
      ASSERT_EQ(layAllEight(form, alt), packedFits);
      ASSERT_TRUE(packed == static_cast<const GameState&>(form)) << "entry " << alt.entry << " on " << digits(b);
    }
  }
}

}  // namespace
}  // namespace velmaro::testing

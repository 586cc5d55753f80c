// The crosses giveaway game's flow: a new game, the player's move, the
// computer's turn, the two line checks and the messages.

#include "game_fixture.h"

namespace velmaro::testing {
namespace {

class CrossesGame : public GameTest {
 protected:
  CrossesGame() { form.Button4Click(); }

  // Only numbers below every threshold: each book entry makes the fewest
  // draws its first alternative needs.
  void lowDraws(int n) {
    for (int i = 0; i < n; ++i) draws({0.1});
  }
};

TEST_F(CrossesGame, NewGameAfterAFinishedGameShowsTheBackgroundOnly) {
  form.board = byteBoard("110000000");
  click(3);  // completes column 1
  ASSERT_EQ(window.label(), kYouLost);
  ASSERT_EQ(window.screen(), "XXX------");
  form.nomatch = 1;
  form.moved = 1;

  form.Button4Click();
  EXPECT_EQ(form.mode, 3);
  EXPECT_EQ(digits(form.board), "000000000");
  EXPECT_EQ(form.opener, 0);
  EXPECT_EQ(form.nomatch, 0);
  EXPECT_EQ(form.moved, 0);
  EXPECT_EQ(form.result, 3);  // kept until the next move sets it
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(window.label(), "");
  EXPECT_EQ(window.screen(), "---------");
  EXPECT_EQ(chance.reseeds(), 0);
}

TEST_F(CrossesGame, RepaintShowsTheBackgroundAndTheCrossesOnly) {
  form.board = byteBoard("010010001");
  form.FormPaint();
  EXPECT_EQ(window.screen(), "-X--X---X");
}

TEST_F(CrossesGame, ClickOnATakenCellChangesNothing) {
  form.board = byteBoard("000010000");
  form.result = 5;
  click(5);  // no draws are queued: a computer move would throw
  EXPECT_EQ(digits(form.board), "000010000");
  EXPECT_EQ(form.result, 5);
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(window.label(), "");
  EXPECT_EQ(window.screen(), "---------");
}

// The player's cross that completes one line or two loses at once: the
// computer neither draws nor moves, and every later cross loses again.
TEST_F(CrossesGame, PlayerCompletingALineLosesAtOnce) {
  struct Case {
    const char* before;
    int k;
    const char* after;
  };
  const Case cases[] = {
      {"110000000", 3, "111000000"},  // column 1
      {"110000011", 5, "110010011"},  // row 2 and the diagonal 1-5-9
  };
  for (const Case& c : cases) {
    form.Button4Click();
    form.board = byteBoard(c.before);
    click(c.k);
    EXPECT_EQ(digits(form.board), c.after);
    EXPECT_EQ(form.result, 3);
    EXPECT_EQ(window.label(), kYouLost);
    EXPECT_FALSE(window.button3());
    EXPECT_EQ(form.opener, 2);
  }
  click(9);
  EXPECT_EQ(digits(form.board), "110010011");
  click(4);
  EXPECT_EQ(digits(form.board), "110110011");
  EXPECT_EQ(window.label(), kYouLost);
  EXPECT_EQ(chance.reseeds(), 0);
}

// Six crosses off the diagonal 1-5-9: no entry fits and no cell is safe, so
// the random move completes a line and the player wins; the player's next
// cross finds that line and loses.
TEST_F(CrossesGame, ComputerCompletingALineLetsThePlayerWinUntilTheNextCross) {
  form.board = byteBoard("011101100");
  lowDraws(17);       // Book B, every entry
  draws({0.9, 0.9});  // the random move: descending, its first empty cell 9
  click(8);
  EXPECT_EQ(digits(form.board), "011101111");
  EXPECT_EQ(form.result, 1);
  EXPECT_EQ(form.moved, 0);
  EXPECT_EQ(window.label(), kYouWin);
  EXPECT_EQ(window.screen(), "-XXX-XXXX");
  EXPECT_EQ(chance.reseeds(), 1);

  click(1);
  EXPECT_EQ(digits(form.board), "111101111");
  EXPECT_EQ(form.result, 3);
  EXPECT_EQ(window.label(), kYouLost);
  EXPECT_EQ(chance.reseeds(), 1);
}

TEST_F(CrossesGame, PassPlaysOneBookCrossAndTheGameGoesOn) {
  lowDraws(4);  // Book A: entries 1 and 3 miss, entry 6 takes the centre
  form.Button3Click();
  EXPECT_EQ(form.opener, 1);
  EXPECT_EQ(digits(form.board), "000010000");
  EXPECT_EQ(window.screen(), "----X----");
  EXPECT_FALSE(window.button3());
  EXPECT_EQ(form.moved, 1);
  EXPECT_EQ(chance.draws(), 4);

  // Two crosses down column 2: Book A's entry 1, turned into the main
  // diagonal, answers in the bottom right corner.
  lowDraws(1);
  click(4);
  EXPECT_EQ(digits(form.board), "000110001");
  EXPECT_EQ(form.result, 0);
  EXPECT_EQ(window.label(), "");
  EXPECT_EQ(chance.reseeds(), 2);
}

TEST_F(CrossesGame, LineChecksFindEachOfTheEightLines) {
  for (const Line& line : kLines) {
    ByteBoard full;
    for (int k : line) full[k] = kCross;
    form.board = full;
    form.result = 0;
    form.bpodd6();
    EXPECT_EQ(form.result, 3) << line[0] << line[1] << line[2];
    form.result = 0;
    form.bnull2();
    EXPECT_EQ(form.result, 1) << line[0] << line[1] << line[2];
  }
  form.board = byteBoard("011101110");  // six crosses, no line
  form.result = 2;
  form.bpodd6();
  form.bnull2();
  EXPECT_EQ(form.result, 2);
}

}  // namespace
}  // namespace velmaro::testing

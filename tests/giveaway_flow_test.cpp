// The giveaway game's flow: a new game, the pass, the player's move, the end
// checks and their messages, and how often the board is painted.

#include <string>

#include "game_fixture.h"

namespace velmaro::testing {
namespace {

// A recording window that also counts what was drawn.
class CountingWindow final : public RecordingWindow {
 public:
  void draw(const TBitmap& bitmap, int x, int y) override {
    (bitmap.name == "tic2.bmp" ? backgrounds : cellDraws) += 1;
    RecordingWindow::draw(bitmap, x, y);
  }

  int backgrounds = 0;
  int cellDraws = 0;
};

class GiveawayFlow : public GameTest {};

TEST_F(GiveawayFlow, NewGameAfterAClassicGameShowsNineEmptyCellsAndLeavesTheClassicBoard) {
  form.Button1Click();
  draws({0.7, 0.2});
  click(5);
  ASSERT_EQ(digits(form.board), "000010200");
  const long long reseeds = chance.reseeds();
  form.result = 3;

  form.Button2Click();

  EXPECT_EQ(form.mode, 2);
  EXPECT_EQ(window.screen(), ".........");
  EXPECT_EQ(digits(form.board), "000010200");
  EXPECT_EQ(digits(form.pboard), "000000000");
  EXPECT_EQ(form.opener, 0);
  EXPECT_EQ(form.result, 3);  // kept until the next move sets it
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(window.label(), "");
  EXPECT_EQ(chance.reseeds(), reseeds);
}

TEST_F(GiveawayFlow, NewGameDuringAGameClearsTheBoardTheLabelAndFreesThePass) {
  form.Button2Click();
  form.Button3Click();
  form.pboard = intBoard("111020000");
  form.moved = 1;
  window.setLabel2(kYouLost);

  form.Button2Click();

  EXPECT_EQ(digits(form.pboard), "000000000");
  EXPECT_EQ(window.screen(), ".........");
  EXPECT_EQ(window.label(), "");
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(form.opener, 0);
  EXPECT_EQ(form.moved, 0);
}

TEST_F(GiveawayFlow, PassPutsANoughtInTheCentreAndATakenCellIsIgnored) {
  form.Button2Click();
  form.Button3Click();
  EXPECT_EQ(form.opener, 1);
  EXPECT_EQ(digits(form.pboard), "000020000");
  EXPECT_EQ(window.screen(), "....O....");
  EXPECT_FALSE(window.button3());

  click(5);  // the centre is taken: nothing happens, no draw is made
  EXPECT_EQ(digits(form.pboard), "000020000");
  EXPECT_EQ(form.opener, 1);
  EXPECT_EQ(chance.reseeds(), 0);
  EXPECT_EQ(window.label(), "");
}

TEST_F(GiveawayFlow, FirstClickMakesThePlayerTheOpenerAndTheComputerAnswers) {
  form.Button2Click();
  draws({0.1, 0.1, 0.1});
  click(5);
  EXPECT_EQ(form.opener, 2);
  EXPECT_FALSE(window.button3());
  EXPECT_EQ(digits(form.pboard), "020010000");
  EXPECT_EQ(window.screen(), ".O..X....");
  EXPECT_EQ(form.result, 0);
  EXPECT_EQ(window.label(), "");
}

// Moves that end the game, set up one cross short of the end. Book B's draws
// (entries 1, 22 and 24) are all below every threshold.
struct EndingMove {
  const char* name;
  const char* before;
  int click;
  const char* after;
  int result;
  std::string_view label;
  int paints;  // whole-board paints during the move
};

// The form here draws on a counting window.
class GiveawayEnding : public GameTest, public ::testing::WithParamInterface<EndingMove> {
 protected:
  CountingWindow counting;
  TForm1 game{counting, chance};
};

TEST_P(GiveawayEnding, ShowsTheMessageAndPaintsTheBoardAgain) {
  const EndingMove& m = GetParam();
  game.FormCreate();
  game.Button2Click();
  game.opener = 2;
  game.pboard = intBoard(m.before);
  draws({0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
  counting.cellDraws = 0;

  game.FormMouseDown(pressPointOf(m.click).x, pressPointOf(m.click).y);

  EXPECT_EQ(digits(game.pboard), m.after);
  EXPECT_EQ(game.result, m.result);
  EXPECT_EQ(counting.label(), m.label);
  EXPECT_EQ(counting.cellDraws, 9 * m.paints);
  EXPECT_EQ(counting.backgrounds, 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, GiveawayEnding,
                         ::testing::Values(
                             // The cross completes column 1 with cells left: the computer does not
                             // move; the cross and the final picture are the two paints.
                             EndingMove{"ThreeCrossesWithCellsLeft", "110020000", 3, "111020000", 3, kYouLost, 2},
                             EndingMove{"ThreeCrossesFillingTheBoard", "011212122", 1, "111212122", 3, kYouLost, 2},
                             // The cross fills the board without a line.
                             EndingMove{"CrossFillsTheBoard", "012221112", 1, "112221112", 2, kTieGame, 2},
                             // The computer's nought fills the last cell and completes column 1.
                             EndingMove{"LastNoughtCompletesALine", "220012121", 4, "222112121", 1, kYouWin, 3},
                             // The computer's nought fills the last cell without a line.
                             EndingMove{"LastNoughtTies", "112221100", 8, "112221112", 2, kTieGame, 3},
                             // A move that does not end the game: the cross and the book's answer.
                             EndingMove{"GameGoesOn", "000000000", 2, "010002000", 0, "", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmaro::testing

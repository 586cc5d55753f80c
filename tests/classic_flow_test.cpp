// The classic game: new game, the player's move, the computer's opening.

#include <set>
#include <vector>

#include "game_fixture.h"

namespace velmaro::testing {
namespace {

class ClassicGame : public GameTest {
 protected:
  ClassicGame() { form.Button1Click(); }
};

TEST_F(ClassicGame, NewGameShowsAnEmptyBoardAndOffersThePass) {
  EXPECT_EQ(form.mode, 1);
  EXPECT_EQ(window.screen(), ".........");
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(chance.reseeds(), 1);
}

// Each outcome of the opening's draws, with the probability of its interval.
struct Opening {
  std::vector<double> draws;
  int cell;
  double probability;
};

TEST_F(ClassicGame, OpeningCoversTheNineCellsWithTheirProbabilities) {
  const Opening openings[] = {
      {{0.0}, 5, 0.35},
      {{0.3499}, 5, 0.35},
      {{0.35, 0.0, 0.0}, 2, 0.08125},
      {{0.35, 0.0, 0.5}, 1, 0.08125},
      {{0.5, 0.25, 0.49}, 6, 0.08125},
      {{0.9, 0.4999, 0.5}, 3, 0.08125},
      {{0.99, 0.5, 0.1}, 8, 0.08125},
      {{0.6, 0.7499, 0.9}, 7, 0.08125},
      {{0.6, 0.75, 0.2}, 4, 0.08125},
      {{0.6, 0.9999, 0.9999}, 9, 0.08125},
  };
  double total = 0;
  std::set<int> cells;
  for (const Opening& o : openings) {
    FreshGame game;
    auto& [w, r, f] = game;
    f.Button1Click();
    for (double u : o.draws) r.add(u);
    f.Button3Click();
    EXPECT_EQ(digits(f.board), std::string(o.cell - 1, '0') + "2" + std::string(9 - o.cell, '0'));
    EXPECT_EQ(r.draws(), static_cast<long long>(o.draws.size()));
    EXPECT_EQ(f.opener, 1);
    EXPECT_FALSE(w.button3());
    if (cells.insert(o.cell).second) total += o.probability;
  }
  EXPECT_EQ(cells.size(), 9u);
  EXPECT_NEAR(total, 1.0, 1e-12);
}

TEST_F(ClassicGame, AClickOnATakenCellChangesNothing) {
  draws({0.1});
  form.Button3Click();  // nought in the centre
  const std::string before = digits(form.board);
  click(5);
  EXPECT_EQ(digits(form.board), before);
  EXPECT_EQ(form.opener, 1);
  EXPECT_EQ(window.label(), "");
}

TEST_F(ClassicGame, ThePlayersFirstClickOpensAndEndsThePass) {
  click(1);  // Book B entry 1 answers in the centre without a draw
  EXPECT_EQ(form.opener, 2);
  EXPECT_FALSE(window.button3());
  EXPECT_EQ(digits(form.board), "100020000");
  click(1);
  EXPECT_EQ(digits(form.board), "100020000");
}

TEST_F(ClassicGame, NewGameInTheMiddleOfAGameStartsAfresh) {
  click(1);
  form.board = byteBoard("112221120");
  for (int i = 0; i < 20; ++i) chance.add(0.9);  // the book walk on a full board still draws
  click(9);                                      // the player's cross fills the board
  EXPECT_EQ(window.label(), "Tie game!");
  form.Button1Click();
  EXPECT_EQ(digits(form.board), "000000000");
  EXPECT_EQ(window.label(), "");
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(form.opener, 0);
  EXPECT_EQ(window.screen(), ".........");
  EXPECT_EQ(chance.reseeds(), 2);
}

// How a move ends: the board before the click, the cell clicked, the board
// and the message after it.
struct Ending {
  const char* before;
  int click;
  const char* after;
  const char* label;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.before << " click " << e.click; }

class ClassicEndings : public ClassicGame, public ::testing::WithParamInterface<Ending> {};

TEST_P(ClassicEndings, ShowTheMessageOfTheOutcome) {
  const Ending e = GetParam();
  form.opener = 2;
  form.board = byteBoard(e.before);
  for (int i = 0; i < 20; ++i) chance.add(0.9);
  click(e.click);
  EXPECT_EQ(digits(form.board), e.after);
  EXPECT_EQ(window.label(), e.label);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ClassicEndings,
                         ::testing::Values(
                             // the player's cross fills the board without a line
                             Ending{"112221120", 9, "112221121", "Tie game!"},
                             // the computer's nought fills the last cell
                             Ending{"112221020", 7, "112221122", "Tie game!"},
                             // the computer blocks with the last empty cell: still a tie
                             Ending{"112221100", 8, "112221112", "Tie game!"},
                             // the player's fifth cross fills the board and completes a line
                             Ending{"121212120", 9, "121212121", "You win!"},
                             // the player completes column 3, but column 1 comes first for the noughts
                             Ending{"220000110", 9, "222000111", "You lost!"}));

TEST_F(ClassicGame, PlayGoesOnAfterAMessageAndTheMessageFollowsTheBoard) {
  form.opener = 2;
  form.board = byteBoard("220000110");
  for (int i = 0; i < 20; ++i) chance.add(0.9);
  const struct {
    int click;
    const char* board;
    const char* label;
  } moves[] = {
      {5, "222010110", "You lost!"},  // the computer completes column 1
      {4, "222110112", "You lost!"},  // it blocks column 3; no new result, the message stays
  };
  for (const auto& m : moves) {
    click(m.click);
    EXPECT_EQ(digits(form.board), m.board);
    EXPECT_EQ(window.label(), m.label);
  }
}

TEST_F(ClassicGame, AWinOfThePlayersReplacesAnEarlierLoss) {
  form.opener = 2;
  form.board = byteBoard("222010110");  // after "You lost!"
  window.setLabel2("You lost!");
  click(9);
  EXPECT_EQ(window.label(), "You win!");
  click(4);  // the player's line stays: "You win!" again and no nought
  EXPECT_EQ(digits(form.board), "222110111");
  EXPECT_EQ(window.label(), "You win!");
  EXPECT_EQ(chance.draws(), 0);
}

}  // namespace
}  // namespace velmaro::testing

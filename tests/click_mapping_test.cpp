// A press on the window becomes a column and a row, or is ignored.

#include "game_fixture.h"
#include "kit/key_codes.h"

namespace velmaro::testing {
namespace {

struct Press {
  int x, y;
  int col, row;  // 0, 0: ignored
};

void PrintTo(const Press& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

class ClickMapping : public GameTest, public ::testing::WithParamInterface<Press> {};

TEST_P(ClickMapping, NamesTheCellOrIgnoresThePress) {
  const Press p = GetParam();
  form.Button1Click();
  for (int i = 0; i < 20; ++i) chance.add(0.9);  // enough for any answer of the computer
  form.FormMouseDown(p.x, p.y);
  if (p.col == 0) {
    EXPECT_EQ(digits(form.board), "000000000");
    EXPECT_EQ(form.clickcol, 0);
    EXPECT_EQ(form.opener, 0);
    EXPECT_EQ(chance.draws(), 0);
  } else {
    EXPECT_EQ(form.clickcol, p.col);
    EXPECT_EQ(form.clickrow, p.row);
    EXPECT_EQ(form.board.at(p.col, p.row), kCross);
  }
}

INSTANTIATE_TEST_SUITE_P(Borders, ClickMapping,
                         ::testing::Values(
                             // corners of the accepted rectangle and of the rows and columns
                             Press{30, 65, 1, 1}, Press{112, 154, 1, 1}, Press{113, 155, 2, 2}, Press{200, 239, 2, 2},
                             Press{201, 240, 3, 3}, Press{288, 310, 3, 3},
                             // Y 65..69 truncates toward zero: row 1, not row 0
                             Press{150, 69, 2, 1}, Press{150, 70, 2, 1},
                             // outside the rectangle
                             Press{29, 100, 0, 0}, Press{301, 100, 0, 0}, Press{100, 64, 0, 0}, Press{100, 311, 0, 0},
                             Press{-5, -5, 0, 0},
                             // right of the last column, inside the rectangle: no cell
                             Press{289, 100, 0, 0}, Press{300, 310, 0, 0}),
                         [](const auto& info) {
                           auto n = [](int v) { return (v < 0 ? "m" : "") + std::to_string(v < 0 ? -v : v); };
                           return "x" + n(info.param.x) + "_y" + n(info.param.y);
                         });

// Where a front end or a test presses for a cell: that cell, by the same
// numbers the form reads a press with.
TEST(PressPoints, EachCellsPressPointPressesThatCell) {
  for (int k = 1; k <= 9; ++k) {
    const Point p = pressPointOf(k);
    EXPECT_EQ(cellAtPress(p.x, p.y), k);
    FreshGame game;
    game.f.Button1Click();
    for (int i = 0; i < 20; ++i) game.r.add(0.9);
    game.f.FormMouseDown(p.x, p.y);
    EXPECT_EQ(game.f.board[k], kCross) << "cell " << k << " pressed at " << p.x << ", " << p.y;
    EXPECT_EQ(game.w.screen()[k - 1], 'X');
  }
}

TEST_F(GameTest, PressesBeforeAnyGameDoNothing) {
  const Point centre = pressPointOf(5);
  form.FormMouseDown(centre.x, centre.y);
  form.Button3Click();
  EXPECT_EQ(digits(form.board), "000000000");
  EXPECT_EQ(form.mode, 0);
  EXPECT_TRUE(window.button3());
  EXPECT_EQ(window.screen(), "---------");
}

TEST_F(GameTest, EscEndsTheProgramFromTheWindowAndEveryButton) {
  void (TForm1::*handlers[])(std::uint16_t) = {&TForm1::FormKeyDown, &TForm1::Button1KeyDown, &TForm1::Button2KeyDown,
                                               &TForm1::Button3KeyDown, &TForm1::Button4KeyDown};
  for (auto handler : handlers) {
    RecordingWindow w;
    TForm1 f(w, chance);
    (f.*handler)(kKeyReturn);
    (f.*handler)(kKeyEscape - 1);
    EXPECT_FALSE(w.terminated());
    (f.*handler)(kKeyEscape);
    EXPECT_TRUE(w.terminated());
  }
}

}  // namespace
}  // namespace velmaro::testing

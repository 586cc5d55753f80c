// The classic computer's turn: what single lines decide.

#include "game_fixture.h"

namespace velmaro::testing {
namespace {

struct Turn {
  const char* what;
  const char* before;
  const char* after;
  int result;
};

class ImmediateTactics : public GameTest, public ::testing::WithParamInterface<Turn> {};

TEST_P(ImmediateTactics, DecideByTheLinesInTheirOrder) {
  const Turn t = GetParam();
  form.Button1Click();
  form.opener = 2;
  form.board = byteBoard(t.before);
  form.result = 0;
  for (int i = 0; i < 20; ++i) chance.add(0.9);
  form.krescomp();
  EXPECT_EQ(digits(form.board), t.after) << t.what;
  EXPECT_EQ(form.result, t.result) << t.what;
  EXPECT_EQ(chance.draws(), t.result == 0 && std::string(t.before) == t.after ? 11 : 0)
      << "only a full board reaches the book here";
  // The screen shows the board after every nought placed.
  std::string shown;
  for (int k = 1; k <= 9; ++k) shown += ".XO"[form.board[k]];
  EXPECT_EQ(window.screen(), std::string(t.before) == t.after ? "........." : shown) << t.what;
}

std::string turnName(const ::testing::TestParamInfo<Turn>& info) {
  std::string name = info.param.what;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ImmediateTactics,
    ::testing::Values(Turn{"block column 1", "110000000", "112000000", 0},
                      Turn{"of two blocks, the later line's: row 1 after column 1", "110100000", "110100200", 0},
                      Turn{"win before block", "110002002", "112002002", 1},
                      Turn{"an earlier line of two noughts beats three crosses", "220000111", "222000111", 1},
                      Turn{"three crosses before a later line of two noughts", "120120100", "120120100", 3},
                      Turn{"the last empty cell, nothing else to do", "112221120", "112221122", 2},
                      Turn{"the last empty cell taken as a block", "122221110", "122221112", 0},
                      Turn{"a full board: nothing placed", "122221112", "122221112", 0}),
    turnName);

}  // namespace
}  // namespace velmaro::testing

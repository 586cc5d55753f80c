// The giveaway computer's move when no book entry fits: the marks of the
// empty cells, the order in which they are preferred, the last empty cell,
// the random move, and the line of three crosses that ends the game.

#include <string>
#include <vector>

#include "game_fixture.h"

namespace velmaro::testing {
namespace {

struct HeuristicCase {
  const char* name;
  const char* before;  // pboard, k = 1..9
  std::vector<double> draws;
  const char* marks;  // patt1, patt2, patt3 run together
  const char* after;
  int result;
};

class GiveawayHeuristic : public GameTest, public ::testing::WithParamInterface<HeuristicCase> {};

TEST_P(GiveawayHeuristic, MarksTheCellsAndPlaysThePreferredOne) {
  const HeuristicCase& c = GetParam();
  form.pboard = intBoard(c.before);
  for (double u : c.draws) chance.add(u);

  form.null();

  EXPECT_EQ(std::string(form.patt1.begin(), form.patt1.end()) + std::string(form.patt2.begin(), form.patt2.end()) +
                std::string(form.patt3.begin(), form.patt3.end()),
            c.marks);
  EXPECT_EQ(digits(form.pboard), c.after);
  EXPECT_EQ(form.result, c.result);
  EXPECT_EQ(chance.draws(), static_cast<long long>(c.draws.size()));
  EXPECT_EQ(chance.reseeds(), 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, GiveawayHeuristic,
                         ::testing::Values(
                             // One cross in a corner: the higher empty cell of each of its lines.
                             HeuristicCase{"CrossInACorner", "100000000", {}, "006000606", "102000000", 0},
                             // A '7' is preferred to the '6's before it in the scan.
                             HeuristicCase{"SevenBeforeSix", "200010000", {}, "000006667", "200010002", 0},
                             // Rows raise k = 6 from '6' to '8' and k = 4 stays '0'; the nought
                             // takes the first '8'.
                             HeuristicCase{"EightsOnly", "021010021", {}, "800008800", "221010021", 0},
                             // A cell keeps its highest mark, whichever line comes first: k = 1
                             // keeps its column's '8' against its row's '7', k = 5 its column's
                             // '8' against two '7's, k = 9 its column's '9' against its row's '8'.
                             HeuristicCase{"HighestMarkStays", "011101220", {}, "800080009", "211101220", 0},
                             // k = 7 keeps its column's '7' against its row's '6'; the diagonal
                             // raises k = 5 from '6' to '7', and the first '7' takes the nought.
                             HeuristicCase{"SevenKeptOverSix", "100000012", {}, "006070700", "100020012", 0},
                             // The scans never choose a '9', so the random move decides: a first
                             // draw of 0.5 scans backwards, a draw of 0.5 at a cell passes it
                             // over, and the second empty cell of the scan takes the nought
                             // whatever its own draw.
                             HeuristicCase{"NinesBackwards", "022222220", {0.5, 0.5, 0.1}, "900000009", "222222220", 0},
                             HeuristicCase{"NinesForwards", "022222220", {0.2, 0.5, 0.1}, "900000009", "022222222", 0},
                             HeuristicCase{
                                 "NinesForwardsFirstCell", "022222220", {0.2, 0.8}, "900000009", "222222220", 0},
                             // The last empty cell takes the nought whatever its mark.
                             HeuristicCase{"LastEmptyCellMarkedNine", "022121112", {}, "900000000", "222121112", 2},
                             // A full board without three crosses: the random move finds no cell.
                             HeuristicCase{"FullBoard", "112221112", {0.3}, "000000000", "112221112", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiveawayHeuristic, ThreeCrossesEndTheMoveWithCellsLeft) {
  // Row 2 holds three crosses; column 1 alone would have offered a '7'.
  form.pboard = intBoard("210010010");
  form.null();
  EXPECT_EQ(form.result, 3);
  EXPECT_EQ(digits(form.pboard), "210010010");
  EXPECT_EQ(window.screen(), "---------");  // nothing painted
}

}  // namespace
}  // namespace velmaro::testing

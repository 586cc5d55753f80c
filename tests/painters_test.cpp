// Where the painters draw, and with which picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/null_window.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

struct Drawn {
  std::string picture;
  int x, y;
  bool operator==(const Drawn&) const = default;
};

class DrawLog final : public NullWindow {
 public:
  void draw(const TBitmap& b, int x, int y) override { drawn.push_back({b.name, x, y}); }
  std::vector<Drawn> drawn;
};

class Painters : public ::testing::Test {
 protected:
  Painters() { form.FormCreate(); }
  DrawLog log;
  ScriptedRandom chance;
  TForm1 form{log, chance};
};

TEST_F(Painters, CellsAreVisitedDownEachColumn) {
  for (int k = 1; k <= 9; ++k) form.board[k] = static_cast<std::uint8_t>(k % 3);  // 1 2 0 1 2 0 ...
  form.krespain();
  const std::vector<Drawn> expected = {{"tic3.bmp", 44, 78},  {"tic4.bmp", 44, 158},  {"tic5.bmp", 44, 238},
                                       {"tic3.bmp", 130, 78}, {"tic4.bmp", 130, 158}, {"tic5.bmp", 130, 238},
                                       {"tic3.bmp", 216, 78}, {"tic4.bmp", 216, 158}, {"tic5.bmp", 216, 238}};
  EXPECT_EQ(log.drawn, expected);
}

TEST_F(Painters, GiveawayPainterDrawsItsOwnBoard) {
  form.board[1] = kCross;
  form.pboard[2] = kNought;
  form.pboard[4] = kNought;
  form.podd5();
  ASSERT_EQ(log.drawn.size(), 9u);
  EXPECT_EQ(log.drawn[0], (Drawn{"tic5.bmp", 44, 78}));
  EXPECT_EQ(log.drawn[1], (Drawn{"tic4.bmp", 44, 158}));  // k = 2: middle left
  EXPECT_EQ(log.drawn[3], (Drawn{"tic4.bmp", 130, 78}));  // k = 4: top middle
}

TEST_F(Painters, CrossesPainterDrawsOnlyTheCrosses) {
  form.board[3] = kCross;
  form.board[5] = kNought;  // never on this board in play; still not drawn
  form.board[8] = kCross;
  form.bpodd5();
  EXPECT_EQ(log.drawn, (std::vector<Drawn>{{"tic3.bmp", 44, 238}, {"tic3.bmp", 216, 158}}));
}

TEST_F(Painters, RepaintDrawsTheBackgroundThenTheBoardOfTheMode) {
  form.board[1] = kCross;
  form.pboard[9] = kNought;
  const struct {
    std::uint8_t mode;
    std::size_t draws;
  } modes[] = {{0, 1}, {1, 10}, {2, 10}, {3, 2}};
  for (auto m : modes) {
    log.drawn.clear();
    form.mode = m.mode;
    form.FormPaint();
    ASSERT_EQ(log.drawn.size(), m.draws) << int(m.mode);
    EXPECT_EQ(log.drawn[0], (Drawn{"tic2.bmp", 20, 60}));
  }
}

TEST(PaintersWithoutPictures, AnImageThatDidNotLoadDrawsNothing) {
  DrawLog log;
  ScriptedRandom chance;
  TForm1 form(log, chance);  // no FormCreate: no picture loaded
  form.FormPaint();
  form.board[1] = kCross;
  form.krespain();
  EXPECT_TRUE(log.drawn.empty());
}

}  // namespace
}  // namespace velmaro

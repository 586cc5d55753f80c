// The board from the keyboard: which cell each key names, how the arrows
// move the mark, and where the mark is drawn.

#include "kit/board_focus.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/screen_places.h"
#include "kit/key_codes.h"

namespace velmaro {
namespace {

TEST(BoardKeys, DigitsNameTheCellsInReadingOrderAndTheKeypadByPlace) {
  // Cells k run down the columns: 1 2 3 the left column, 7 8 9 the right.
  const struct {
    std::uint16_t key;
    int cell;
  } keys[] = {
      {'1', 1},
      {'2', 4},
      {'3', 7},  // the top row
      {'4', 2},
      {'5', 5},
      {'6', 8},  // the middle row
      {'7', 3},
      {'8', 6},
      {'9', 9},  // the bottom row
      {kKeyNumpad0 + 7, 1},
      {kKeyNumpad0 + 8, 4},
      {kKeyNumpad0 + 9, 7},  // the keypad's top row
      {kKeyNumpad0 + 4, 2},
      {kKeyNumpad0 + 5, 5},
      {kKeyNumpad0 + 6, 8},
      {kKeyNumpad0 + 1, 3},
      {kKeyNumpad0 + 2, 6},
      {kKeyNumpad0 + 3, 9},
      // No cell: zero on either, the keys beside them, arrows and letters.
      {'0', 0},
      {kKeyNumpad0, 0},
      {kKeyNumpad9 + 1, 0},
      {'0' - 1, 0},
      {'9' + 1, 0},
      {kKeyLeft, 0},
      {kKeySpace, 0},
      {kKeyReturn, 0},
      {'A', 0},
      {kKeyEscape, 0},
  };
  for (const auto& k : keys) EXPECT_EQ(cellOfKey(k.key), k.cell) << "key " << k.key;
}

TEST(BoardKeys, ArrowsMoveTheMarkOneCellAndStopAtTheEdge) {
  const struct {
    const char* name;
    std::vector<std::uint16_t> keys;
    int cell;
  } walks[] = {
      {"none: the centre", {}, 5},
      {"left", {kKeyLeft}, 2},
      {"right", {kKeyRight}, 8},
      {"up", {kKeyUp}, 4},
      {"down", {kKeyDown}, 6},
      {"up, left: top left", {kKeyUp, kKeyLeft}, 1},
      {"left past the edge", {kKeyLeft, kKeyLeft, kKeyLeft}, 2},
      {"down past the edge, then right past it", {kKeyDown, kKeyDown, kKeyRight, kKeyRight}, 9},
      {"up past the edge, right, down", {kKeyUp, kKeyUp, kKeyRight, kKeyDown}, 8},
  };
  for (const auto& w : walks) {
    BoardFocus focus;
    for (std::uint16_t key : w.keys) EXPECT_TRUE(focus.move(key)) << w.name;
    EXPECT_EQ(focus.cell(), w.cell) << w.name;
  }
  BoardFocus focus;
  for (std::uint16_t other : {kKeySpace, kKeyReturn, kKeyTab, std::uint16_t{'5'}, kKeyEscape}) {
    EXPECT_FALSE(focus.move(other)) << other;
    EXPECT_EQ(focus.cell(), 5);
  }
}

TEST(BoardKeys, TheMarkLiesInsideItsCellsPicture) {
  for (int k = 1; k <= 9; ++k) {
    const layout::Rect mark = markPlaceOf(k);
    EXPECT_GT(mark.x, cellXOf(k));
    EXPECT_GT(mark.y, cellYOf(k));
    EXPECT_LT(mark.x + mark.width, cellXOf(k) + kCellPictureWidth);
    EXPECT_LT(mark.y + mark.height, cellYOf(k) + kCellPictureHeight);
  }
}

TEST(BoardKeys, TheMarksFourSidesCoverItsFrameOnce) {
  // Each pixel of the frame's ring in exactly one side, none inside it.
  const layout::Rect frame{10, 20, 30, 40};
  for (const int thickness : {1, 2, 5}) {
    int covered[40][30] = {};
    for (const layout::Rect& side : frameSides(frame, thickness))
      for (int y = side.y; y < side.y + side.height; ++y)
        for (int x = side.x; x < side.x + side.width; ++x) ++covered[y - frame.y][x - frame.x];
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const bool ring =
            x < thickness || y < thickness || x >= frame.width - thickness || y >= frame.height - thickness;
        ASSERT_EQ(covered[y][x], ring ? 1 : 0) << "thickness " << thickness << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace velmaro

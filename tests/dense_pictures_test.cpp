// Pictures for dense screens: their names, when a set of them is used, and
// the pictures scaled when it is not.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "kit/dense_pictures.h"

namespace velmaro::testing {
namespace {

constexpr std::uint32_t kRed = 0xffc4342c, kBlue = 0xff2058a8;

// A picture `width` x `height`, red left of column `edge` and blue from it.
TBitmap halves(int width, int height, int edge) {
  TBitmap picture{"halves", width, height, {}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.pixels.push_back(x < edge ? kRed : kBlue);
  return picture;
}

TEST(DensePictures, AreNamedByTheirFactorBeforeTheExtension) {
  EXPECT_EQ(densePictureName("tic2.bmp", 1), "tic2.bmp");
  EXPECT_EQ(densePictureName("tic2.bmp", 2), "tic2@2x.bmp");
  EXPECT_EQ(densePictureName("tic5.bmp", 3), "tic5@3x.bmp");
  EXPECT_EQ(densePictureName("board", 2), "board@2x");
}

TEST(DensePictures, AreUsedOnlyAsAWholeSetOfTheExactSize) {
  const std::array<PictureSize, 2> pictures{PictureSize{4, 3}, PictureSize{5, 2}};
  const std::array<TBitmap, 2> right{halves(8, 6, 4), halves(10, 4, 2)};
  EXPECT_TRUE(denseSetFits(pictures, right, 2));
  EXPECT_FALSE(denseSetFits(pictures, right, 3)) << "a set of another factor";
  EXPECT_FALSE(denseSetFits(pictures, {right[0], TBitmap{}}, 2)) << "one missing or unreadable";
  EXPECT_FALSE(denseSetFits(pictures, {right[0], halves(10, 5, 2)}, 2)) << "one a row too tall";
  EXPECT_FALSE(denseSetFits({pictures[0], PictureSize{}}, right, 2)) << "a picture that was not read";
}

TEST(DensePictures, WholeFactorsRepeatEveryPixel) {
  TBitmap picture{"dots", 3, 2, {0xff000001, 0xff000002, 0xff000003, 0xff000004, 0xff000005, 0xff000006}};
  for (int factor : {1, 2, 3}) {
    const TBitmap scaled = scaledPicture(picture, 1, factor);
    ASSERT_EQ(scaled.width, 3 * factor);
    ASSERT_EQ(scaled.height, 2 * factor);
    for (int y = 0; y < scaled.height; ++y)
      for (int x = 0; x < scaled.width; ++x)
        EXPECT_EQ(scaled.pixels[y * scaled.width + x], picture.pixels[(y / factor) * 3 + x / factor]);
  }
  // A set drawn at 2x, shown at 2x, is itself.
  const TBitmap dense = halves(8, 6, 3);
  EXPECT_TRUE(scaledPicture(dense, 2, 2.0).pixels == dense.pixels);
}

// Between whole factors an edge stays sharp: every pixel is one of the two
// colours but for at most one column at the edge, and the sizes round.
TEST(DensePictures, ScalesBetweenWholeFactorsBlurAnEdgeByOnePixelAtMost) {
  struct Case {
    int width, edge, factor;
    double scale;
    int expected_width;
  };
  for (const Case& c : {Case{3, 1, 1, 1.5, 5}, Case{4, 2, 1, 1.25, 5}, Case{5, 2, 1, 1.75, 9},
                        Case{80, 33, 1, 2.5, 200}, Case{160, 66, 2, 1.5, 120}, Case{240, 99, 3, 2.25, 180}}) {
    const TBitmap scaled = scaledPicture(halves(c.width, 2 * c.factor, c.edge), c.factor, c.scale);
    ASSERT_EQ(scaled.width, c.expected_width) << c.width << " at " << c.scale;
    int mixed_columns = 0;
    for (int x = 0; x < scaled.width; ++x) {
      const std::uint32_t p = scaled.pixels[x];
      if (p != kRed && p != kBlue) ++mixed_columns;
      if (x > 0 && scaled.pixels[x - 1] == kBlue) {
        EXPECT_EQ(p, kBlue) << "red after blue at " << x;
      }
    }
    EXPECT_LE(mixed_columns, 1) << c.width << " at " << c.scale;
  }
}

// A picture larger than the canvas is worked out only as far as the canvas
// shows it: its top-left part, pixel for pixel the same as the picture
// scaled whole.
TEST(DensePictures, ScaledOnlyAsFarAsTheLimitAndTheSameThere) {
  TBitmap picture{"dots", 60, 50, {}};
  for (int i = 0; i < 60 * 50; ++i)
    picture.pixels.push_back(0xff000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
  for (const auto& [factor, scale] :
       {std::pair{1, 1.0}, {1, 1.5}, {1, 2.0}, {1, 2.5}, {1, 3.0}, {2, 1.5}, {2, 2.0}, {2, 3.0}}) {
    SCOPED_TRACE(std::to_string(factor) + "x at " + std::to_string(scale));
    const TBitmap whole = scaledPicture(picture, factor, scale);
    const TBitmap part = scaledPicture(picture, factor, scale, 37, 41);
    ASSERT_EQ(part.width, std::min(37, whole.width));
    ASSERT_EQ(part.height, std::min(41, whole.height));
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x)
        ASSERT_EQ(part.pixels[y * part.width + x], whole.pixels[y * whole.width + x]) << x << "," << y;
  }
}

}  // namespace
}  // namespace velmaro::testing

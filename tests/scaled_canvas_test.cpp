// The canvas on dense screens: the board drawn from the pictures made for
// the density, pixel for pixel, or, where a whole set of them is not there,
// from the pictures themselves scaled without blur.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/pictures.h"
#include "board/screen_places.h"
#include "kit/bitmap_file.h"
#include "kit/dense_pictures.h"
#include "kit/scaled_canvas.h"
#include "kit/screen_scale.h"

namespace velmaro::testing {
namespace {

// Reads the shipped pictures, as if `missing` files were not there.
ScaledCanvas::Reader shipped(std::set<std::string> missing = {}) {
  return [missing](TBitmap& into, const std::string& file, std::string& problem) {
    if (missing.count(file)) {
      problem = "the file is missing";
      return false;
    }
    return readBmpFile(std::string(VELMARO_PICTURES_DIR) + "/" + file, into, problem);
  };
}

TBitmap picture(const std::string& file) {
  TBitmap p;
  std::string problem;
  EXPECT_TRUE(shipped()(p, file, problem)) << problem;
  p.name = file;  // as the game reads it, by bare name
  return p;
}

// A canvas at `scale`, told of the game's four pictures as `read` reads them.
ScaledCanvas readCanvas(double scale, const ScaledCanvas::Reader& read) {
  ScaledCanvas canvas(scale, read);
  for (std::string_view file : kPictureFiles) {
    TBitmap p;
    std::string problem;
    read(p, std::string(file), problem);
    canvas.pictureRead(std::string(file), {p.width, p.height});
  }
  return canvas;
}

// Whether `canvas` shows `expected` with its top-left corner at device pixel (x, y).
::testing::AssertionResult shows(const ScaledCanvas& canvas, const TBitmap& expected, int x, int y) {
  for (int row = 0; row < expected.height; ++row)
    for (int column = 0; column < expected.width; ++column)
      if (canvas.pixel(x + column, y + row) != expected.pixels[static_cast<std::size_t>(row) * expected.width + column])
        return ::testing::AssertionFailure() << "differs at " << column << "," << row << " of " << expected.name;
  return ::testing::AssertionSuccess();
}

// The board and a cross in cell 5, as the game draws them.
void drawBoardAndCross(ScaledCanvas& canvas) {
  canvas.draw(picture(std::string(kBoardPicture)), kBoardX, kBoardY);
  canvas.draw(picture(std::string(kCrossPicture)), cellXOf(5), cellYOf(5));
}

TEST(ScaledCanvas, ShowsThePicturesDrawnForTheDensityPixelForPixel) {
  for (int factor : {2, 3}) {
    ScaledCanvas canvas = readCanvas(factor, shipped());
    EXPECT_EQ(canvas.width(), 340 * factor);
    EXPECT_EQ(canvas.height(), 480 * factor);
    canvas.draw(picture(std::string(kBoardPicture)), kBoardX, kBoardY);
    ASSERT_TRUE(canvas.usesDensePictures());
    EXPECT_TRUE(shows(canvas, picture(densePictureName(kBoardPicture, factor)), kBoardX * factor, kBoardY * factor));
    canvas.draw(picture(std::string(kCrossPicture)), cellXOf(5), cellYOf(5));
    EXPECT_TRUE(
        shows(canvas, picture(densePictureName(kCrossPicture, factor)), cellXOf(5) * factor, cellYOf(5) * factor));
  }
}

// Without a whole set, every picture is its own pixels repeated: one dense
// picture missing is enough, and the others are not used either.
TEST(ScaledCanvas, WithoutAWholeSetRepeatsThePicturesOwnPixels) {
  const std::string missing = densePictureName(kNoughtPicture, 2);
  ScaledCanvas canvas = readCanvas(2.0, shipped({missing}));
  drawBoardAndCross(canvas);
  EXPECT_FALSE(canvas.usesDensePictures());
  EXPECT_TRUE(
      shows(canvas, scaledPicture(picture(std::string(kCrossPicture)), 1, 2.0), cellXOf(5) * 2, cellYOf(5) * 2));
}

// A dense picture of the wrong size spoils the set as a missing one does.
TEST(ScaledCanvas, ADensePictureOfTheWrongSizeIsNotUsed) {
  ScaledCanvas canvas = readCanvas(2.0, [](TBitmap& into, const std::string& file, std::string& problem) {
    const bool read = shipped()(into, file, problem);
    if (read && file == densePictureName(kEmptyPicture, 2)) into = picture(densePictureName(kEmptyPicture, 3));
    return read;
  });
  drawBoardAndCross(canvas);
  EXPECT_FALSE(canvas.usesDensePictures());
}

// Between whole factors the pictures drawn for the next density are shrunk
// once, to the size the scale gives, at their places on the device pixels.
TEST(ScaledCanvas, BetweenWholeFactorsShrinksTheNextDensitysPictures) {
  ScaledCanvas canvas = readCanvas(1.5, shipped());
  EXPECT_EQ(canvas.width(), 510);
  EXPECT_EQ(canvas.height(), 720);
  drawBoardAndCross(canvas);
  EXPECT_TRUE(canvas.usesDensePictures());
  EXPECT_TRUE(shows(canvas, scaledPicture(picture(densePictureName(kCrossPicture, 2)), 2, 1.5),
                    deviceEdge(cellXOf(5), 1.5), deviceEdge(cellYOf(5), 1.5)));
}

// Pictures far larger than the window, at the reader's limit or near it,
// cost at most the canvas's own size each to show on a dense screen: the
// canvas keeps of each only what it can show.
TEST(ScaledCanvas, KeepsOfALargePictureOnlyWhatTheCanvasShows) {
  const auto large = [](TBitmap& into, const std::string& file, std::string&) {
    if (file.find('@') != std::string::npos) return false;  // no set drawn for the density
    into = TBitmap{file, 2048, 2048, std::vector<std::uint32_t>(std::size_t{2048} * 2048, 0xff102030u)};
    return true;
  };
  for (double scale : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(scale);
    ScaledCanvas canvas = readCanvas(scale, large);
    TBitmap p;
    std::string problem;
    for (std::string_view file : kPictureFiles) {
      large(p, std::string(file), problem);
      canvas.draw(p, kBoardX, kBoardY);
    }
    const std::size_t canvasPixels = static_cast<std::size_t>(canvas.width()) * canvas.height();
    EXPECT_LE(canvas.keptPixels(), canvasPixels * (1 + kPictureFiles.size()));
    EXPECT_EQ(canvas.pixel(canvas.width() - 1, canvas.height() - 1), 0xff102030u) << "drawn to the canvas's corner";
  }
}

}  // namespace
}  // namespace velmaro::testing

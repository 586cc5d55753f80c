// The pictures the game ships, against the same pictures in 24 bits per
// pixel, the form they are drawn in.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/pictures.h"
#include "kit/bitmap_file.h"
#include "kit/dense_pictures.h"

namespace velmaro::testing {
namespace {

int bitsPerPixel(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char header[30] = {};
  file.read(header, sizeof header);
  return static_cast<unsigned char>(header[28]);
}

TBitmap read(const std::string& folder, const std::string& name) {
  TBitmap picture;
  std::string problem;
  EXPECT_TRUE(readBmpFile(folder + "/" + name, picture, problem)) << name << ": " << problem;
  return picture;
}

TEST(Pictures, ShowEveryPixelAsDrawnIn8BitsAndTakeLessRoom) {
  for (std::string_view name : kPictureFiles) {
    const std::string shipped = std::string(VELMARO_PICTURES_DIR) + "/" + std::string(name);
    const std::string drawn = std::string(VELMARO_PICTURES_24_DIR) + "/" + std::string(name);
    TBitmap a, b;
    std::string problem;
    ASSERT_TRUE(readBmpFile(shipped, a, problem)) << name << ": " << problem;
    ASSERT_TRUE(readBmpFile(drawn, b, problem)) << name << ": " << problem;
    EXPECT_EQ(bitsPerPixel(drawn), 24) << name;
    EXPECT_EQ(bitsPerPixel(shipped), 8) << name;
    EXPECT_EQ(a.width, b.width) << name;
    EXPECT_EQ(a.height, b.height) << name;
    EXPECT_TRUE(a.pixels == b.pixels) << name << ": the shipped picture differs from the drawing";
    EXPECT_LT(std::filesystem::file_size(shipped), std::filesystem::file_size(drawn)) << name;
  }
}

// The mean difference of two pictures of one size, in levels of a channel.
double meanDifference(const TBitmap& a, const TBitmap& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    for (int shift : {0, 8, 16}) sum += std::abs(int(a.pixels[i] >> shift & 0xff) - int(b.pixels[i] >> shift & 0xff));
  return sum / (3.0 * a.pixels.size());
}

// Each dense picture is its factor times the size of its picture, shipped as
// drawn, and the same drawing with finer edges: shrunk back it is close to
// the picture, and it is not the picture's pixels repeated.
TEST(Pictures, ForDenseScreensAreTheSameDrawingsAtTwiceAndThriceTheSize) {
  for (std::string_view name : kPictureFiles) {
    const TBitmap picture = read(VELMARO_PICTURES_DIR, std::string(name));
    for (int factor = 2; factor <= kDensestPictures; ++factor) {
      const std::string dense_name = densePictureName(name, factor);
      const TBitmap dense = read(VELMARO_PICTURES_DIR, dense_name);
      ASSERT_EQ(dense.width, picture.width * factor) << dense_name;
      ASSERT_EQ(dense.height, picture.height * factor) << dense_name;
      EXPECT_TRUE(dense.pixels == read(VELMARO_PICTURES_24_DIR, dense_name).pixels) << dense_name;
      EXPECT_LT(meanDifference(scaledPicture(dense, factor, 1.0), picture), 2.0) << dense_name;
      if (name != kEmptyPicture) {
        EXPECT_FALSE(dense.pixels == scaledPicture(picture, 1, factor).pixels) << dense_name << " is only repeated";
      }
    }
  }
}

}  // namespace
}  // namespace velmaro::testing

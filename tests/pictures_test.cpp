// The pictures the game ships, against the same pictures in 24 bits per
// pixel, the form they are drawn in.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/pictures.h"
#include "kit/bitmap_file.h"

namespace velmaro::testing {
namespace {

int bitsPerPixel(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char header[30] = {};
  file.read(header, sizeof header);
  return static_cast<unsigned char>(header[28]);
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

}  // namespace
}  // namespace velmaro::testing

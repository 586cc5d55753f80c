// The table of bitmap files read by Qt's own reader: where Qt reads a kind
// at all, it must give the pixels the game's reader gives.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "bitmap_cases.h"

namespace velmaro {
namespace {

int channelGap(QRgb a, std::uint32_t b) {
  return std::max({std::abs(qRed(a) - static_cast<int>(b >> 16 & 255)),
                   std::abs(qGreen(a) - static_cast<int>(b >> 8 & 255)),
                   std::abs(qBlue(a) - static_cast<int>(b & 255))});
}

TEST(QtReader, GivesThePixelsOfTheTable) {
  for (const auto& c : bitmaps::validCases()) {
    if (!c.qtAgrees) continue;
    const bitmaps::Bytes bytes = bitmaps::fileOf(c.layout);
    const QImage read = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    if (read.isNull()) {
      // Qt 6.4 does not know the 52- and 56-byte headers; it reads the rest.
      EXPECT_TRUE(c.layout.headerSize == 52 || c.layout.headerSize == 56) << c.name << ": Qt cannot read it";
      continue;
    }
    const QImage image = read.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.width(), c.width) << c.name;
    ASSERT_EQ(image.height(), c.height) << c.name;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const std::uint32_t want = c.pixels[static_cast<std::size_t>(y * c.width + x)];
        EXPECT_LE(channelGap(image.pixel(x, y), want), c.qtSlack)
            << c.name << " at (" << x << ", " << y << "): Qt " << std::hex << image.pixel(x, y) << ", ours " << want;
      }
  }
}

}  // namespace
}  // namespace velmaro

#include "kit/bitmap_pixels.h"

namespace velmaro {
namespace {

bool cutShort(std::string& problem) {
  problem = "the file is cut short in its pixel data";
  return false;
}

}  // namespace

bool readPlainRows(ByteStream& in, const BitmapHeader& header, std::uint32_t* pixels, std::string& problem) {
  const std::uint64_t width = static_cast<std::uint64_t>(header.width);
  const int bits = header.bits;
  const std::uint64_t used = (width * bits + 7) / 8;
  const std::size_t padding = static_cast<std::size_t>(header.stride() - used);
  const int bytesPerPixel = bits / 8;
  const std::uint32_t indexMask = (1u << (bits < 8 ? bits : 8)) - 1;
  for (int row = 0; row < header.height; ++row) {
    const int y = header.topDown ? row : header.height - 1 - row;
    std::uint32_t* out = pixels + static_cast<std::uint64_t>(y) * width;
    std::uint8_t byte = 0;
    for (std::uint64_t x = 0; x < width; ++x) {
      std::uint32_t value = 0;
      if (bits < 8) {
        // Pixels fill each byte from its highest bits down.
        const int inByte = static_cast<int>(x % (8 / bits));
        if (inByte == 0 && !in.next(byte)) return cutShort(problem);
        value = byte >> (8 - bits * (inByte + 1)) & indexMask;
      } else {
        for (int i = 0; i < bytesPerPixel; ++i) {
          if (!in.next(byte)) return cutShort(problem);
          value |= static_cast<std::uint32_t>(byte) << (8 * i);
        }
      }
      out[x] = bits <= 8 ? header.palette[value] : header.masks.rgb(value);
    }
    if (!in.skip(padding)) return cutShort(problem);
  }
  return true;
}

}  // namespace velmaro

#pragma once
// The headers of a bitmap file, read and checked against each other and
// against the file's size before a single pixel is: the file header, the
// 12-byte core header or one of the 40-, 52-, 56-, 108- and 124-byte info
// headers, the colour masks and the colour table.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/byte_source.h"
#include "kit/colour_masks.h"

namespace velmaro {

enum class PixelCoding { plain, rle8, rle4 };

struct BitmapHeader {
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bits = 0;
  PixelCoding coding = PixelCoding::plain;
  ColourMasks masks;                   // 16, 24 and 32 bits
  std::vector<std::uint32_t> palette;  // up to 8 bits: 2^bits colours, those the file leaves out black
  std::uint64_t dataOffset = 0;        // where the pixel data begins
  std::uint64_t dataBytes = 0;         // how much of it the reader may read

  // Bytes in one row of uncompressed pixels, padded to four.
  std::uint64_t stride() const { return (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4; }
};

// Reads and checks the headers; on failure `problem` says what is wrong.
bool readBitmapHeader(ByteSource& source, std::size_t maxPixels, BitmapHeader& header, std::string& problem);

}  // namespace velmaro

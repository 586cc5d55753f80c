#pragma once
// Small bitmap files of every kind the reader knows, each with the pixels
// it must give. The reader's tests, the comparison with Qt's reader and the
// fuzzer's first inputs all start from this table.

#include <cstdint>
#include <string>
#include <vector>

// Layouts and cases name only the fields they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace velmaro::bitmaps {

using Bytes = std::vector<std::uint8_t>;

// What goes into a file. Colours are 0xRRGGBB.
struct Layout {
  int headerSize = 40;  // 12 (core), 40, 52, 56, 108 or 124
  int width = 1;
  int height = 1;  // below zero: top row first
  int bits = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> masks;    // red, green, blue (and alpha); after a 40-byte header, else inside it
  std::vector<std::uint32_t> palette;  // three bytes an entry after a core header, else four
  int coloursUsed = -1;                // the header's count of colours; -1: 0 for a full table, else its size
  int gap = 0;                         // bytes between the colour table and the pixel data
  Bytes data;                          // the pixel data as stored
};

// The whole file, with the data offset and sizes its parts give.
Bytes fileOf(const Layout& layout);

struct Case {
  std::string name;
  Layout layout;
  int width, height;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
  // How far Qt's reader may stray in each channel: it widens a field of
  // n < 8 bits by shifting, so that white at 5-5-5 is 248, not 255.
  int qtSlack = 0;
  // False where Qt's reader is known to give other pixels: it leaves the
  // pixels a move or an early end skips unset, lets a run go on into the
  // next row, and makes fields wider than 8 bits black.
  bool qtAgrees = true;
};

const std::vector<Case>& validCases();

}  // namespace velmaro::bitmaps

#include <algorithm>

#include "kit/bitmap_pixels.h"

namespace velmaro {
namespace {

// Where the next pixel goes; rows counted from the bottom, as the data
// counts them. Pixels past the end of a row are dropped. A run is written
// as a stretch of the row at once, as far as the row has room for it.
class RunCursor {
 public:
  RunCursor(const BitmapHeader& header, std::uint32_t* pixels)
      : width_(static_cast<std::uint64_t>(header.width)),
        height_(static_cast<std::uint64_t>(header.height)),
        pixels_(pixels) {}

  // How many of the next `count` pixels fall in the row; none past the last row.
  std::uint64_t roomFor(std::uint64_t count) const {
    return x_ < width_ && y_ < height_ ? std::min(count, width_ - x_) : 0;
  }
  // The pixel under the cursor, while roomFor() gives it room.
  std::uint32_t* here() const { return pixels_ + (height_ - 1 - y_) * width_ + x_; }
  void endLine() {
    x_ = 0;
    ++y_;
  }
  void move(std::uint64_t right, std::uint64_t up) {
    x_ += right;
    y_ += up;
  }
  bool pastLastRow() const { return y_ >= height_; }

 private:
  std::uint64_t width_, height_;
  std::uint32_t* pixels_;
  std::uint64_t x_ = 0, y_ = 0;
};

// The most bytes of run-length data a picture of this size can need: four
// for each pixel (a move of one pixel is the dearest way to cover it), four
// for each row (a move up ends one as well as an end of line does) and the
// end mark. Data that goes on past them describes no more of the picture.
std::uint64_t mostBytesNeeded(const BitmapHeader& header) {
  const auto width = static_cast<std::uint64_t>(header.width), height = static_cast<std::uint64_t>(header.height);
  return 4 * width * height + 4 * height + 2;
}

}  // namespace

bool readRunLengthRows(ByteStream& in, const BitmapHeader& header, std::uint32_t* pixels, std::string& problem) {
  const bool four = header.coding == PixelCoding::rle4;
  const std::uint64_t mostBytes = mostBytesNeeded(header);
  RunCursor cursor(header, pixels);
  // The index of pixel `i` of a run or of a stretch of `byte`s: RLE4 packs
  // two in each byte, high half first.
  const auto indexOf = [four](std::uint8_t byte, int i) -> std::uint8_t {
    return four ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte;
  };
  const auto cutShort = [&problem] {
    problem = "the file is cut short in its pixel data";
    return false;
  };
  const std::uint32_t* palette = header.palette.data();
  std::uint8_t count, value;
  while (!cursor.pastLastRow()) {
    if (in.taken() >= mostBytes) {
      problem = "the bitmap's compressed pixel data goes on past the end of its picture";
      return false;
    }
    if (!in.next(count) || !in.next(value)) return cutShort();
    if (count > 0) {  // a run of one colour (RLE4: of two, taking turns); what passes the row's end is dropped
      const std::uint64_t inRow = cursor.roomFor(count);
      if (inRow > 0) {
        std::uint32_t* out = cursor.here();
        if (four) {
          const std::uint32_t colours[2] = {palette[indexOf(value, 0)], palette[indexOf(value, 1)]};
          for (std::uint64_t i = 0; i < inRow; ++i) out[i] = colours[i % 2];
        } else {
          std::fill_n(out, inRow, palette[value]);
        }
      }
      cursor.move(count, 0);
      continue;
    }
    if (value == 0) {
      cursor.endLine();
    } else if (value == 1) {
      return true;  // the end of the bitmap
    } else if (value == 2) {
      std::uint8_t right, up;
      if (!in.next(right) || !in.next(up)) return cutShort();
      cursor.move(right, up);
    } else {  // `value` pixels as they stand, padded to an even number of bytes
      const int bytes = four ? (value + 1) / 2 : value;
      const std::uint64_t inRow = cursor.roomFor(value);
      std::uint32_t* out = inRow > 0 ? cursor.here() : nullptr;
      std::uint8_t byte = 0;
      for (int i = 0; i < value; ++i) {
        if ((!four || i % 2 == 0) && !in.next(byte)) return cutShort();
        if (static_cast<std::uint64_t>(i) < inRow) out[i] = palette[indexOf(byte, i)];
      }
      cursor.move(value, 0);
      if (bytes % 2 == 1 && !in.skip(1)) return cutShort();
    }
  }
  return true;  // every row is done, with or without the end mark
}

}  // namespace velmaro

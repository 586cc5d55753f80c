#include "kit/bitmap_pixels.h"

namespace velmaro {
namespace {

// Where the next pixel goes; rows counted from the bottom, as the data
// counts them. Pixels past the end of a row are dropped.
class RunCursor {
 public:
  RunCursor(const BitmapHeader& header, std::uint32_t* pixels) : header_(header), pixels_(pixels) {}

  void put(std::uint8_t index) {
    if (x_ < static_cast<std::uint64_t>(header_.width) && y_ < static_cast<std::uint64_t>(header_.height))
      pixels_[(header_.height - 1 - y_) * static_cast<std::uint64_t>(header_.width) + x_] = header_.palette[index];
    ++x_;
  }
  void endLine() {
    x_ = 0;
    ++y_;
  }
  void move(std::uint8_t right, std::uint8_t up) {
    x_ += right;
    y_ += up;
  }
  bool pastLastRow() const { return y_ >= static_cast<std::uint64_t>(header_.height); }

 private:
  const BitmapHeader& header_;
  std::uint32_t* pixels_;
  std::uint64_t x_ = 0, y_ = 0;
};

}  // namespace

bool readRunLengthRows(ByteStream& in, const BitmapHeader& header, std::uint32_t* pixels, std::string& problem) {
  const bool four = header.coding == PixelCoding::rle4;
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
  std::uint8_t count, value;
  while (!cursor.pastLastRow()) {
    if (!in.next(count) || !in.next(value)) return cutShort();
    if (count > 0) {  // a run of one colour (RLE4: of two, taking turns)
      for (int i = 0; i < count; ++i) cursor.put(indexOf(value, i));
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
      std::uint8_t byte = 0;
      for (int i = 0; i < value; ++i) {
        if ((!four || i % 2 == 0) && !in.next(byte)) return cutShort();
        cursor.put(indexOf(byte, i));
      }
      if (bytes % 2 == 1 && !in.skip(1)) return cutShort();
    }
  }
  return true;  // every row is done, with or without the end mark
}

}  // namespace velmaro

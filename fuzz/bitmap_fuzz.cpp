// Any bytes at all, read as a bitmap file. The reader either decodes them
// into a picture of the size it gives, every pixel opaque, or refuses them
// with a reason and leaves nothing behind; the sanitizers watch that it
// never reads, writes or overflows beyond its bounds on the way. Whatever
// the file, it reads no more of it than its picture can need: data that
// runs on past that must be refused before it is read to its end.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/bitmap_file.h"
#include "kit/bitmap_header.h"

namespace {

// Smaller than the game's own limit, so that each run is quick.
constexpr std::size_t kMaxPixels = std::size_t{1} << 20;

// The bytes given, counting how many the reader asks for.
class CountingSource final : public velmaro::ByteSource {
 public:
  CountingSource(const std::uint8_t* data, std::size_t size) : bytes_({data, size}) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t read(std::uint64_t at, std::span<std::uint8_t> out) override {
    const std::size_t n = bytes_.read(at, out);
    bytesRead += n;
    return n;
  }
  std::uint64_t bytesRead = 0;

 private:
  velmaro::MemorySource bytes_;
};

// The most a reading of these bytes may take: the headers up to the pixel
// data, four bytes a pixel and four a row and an end mark (more than any
// picture's data needs, stored or compressed), and the reader's buffer of
// 16 KiB read ahead with a stretch of pixels begun before the last check.
std::uint64_t mostToRead(const std::uint8_t* data, std::size_t size) {
  velmaro::MemorySource source({data, size});
  velmaro::BitmapHeader header;
  std::string problem;
  if (!velmaro::readBitmapHeader(source, kMaxPixels, header, problem)) return size;
  const auto width = static_cast<std::uint64_t>(header.width), height = static_cast<std::uint64_t>(header.height);
  return header.dataOffset + 4 * (width * height + height) + 2 + (16 << 10) + 258;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmaro::TBitmap picture;
  std::string problem;
  CountingSource source(data, size);
  if (velmaro::decodeBitmap(source, picture, problem, kMaxPixels)) {
    if (!picture.loaded() || picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height ||
        picture.pixels.size() > kMaxPixels)
      __builtin_trap();
    for (std::uint32_t pixel : picture.pixels)
      if (pixel >> 24 != 0xff) __builtin_trap();
  } else if (problem.empty() || picture.loaded() || !picture.pixels.empty()) {
    __builtin_trap();
  }
  if (source.bytesRead > mostToRead(data, size)) __builtin_trap();
  return 0;
}

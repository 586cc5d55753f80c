// Any bytes at all, read as a bitmap file. The reader either decodes them
// into a picture of the size it gives, every pixel opaque, or refuses them
// with a reason and leaves nothing behind; the sanitizers watch that it
// never reads, writes or overflows beyond its bounds on the way.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/bitmap_file.h"

namespace {

// Smaller than the game's own limit, so that each run is quick.
constexpr std::size_t kMaxPixels = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmaro::TBitmap picture;
  std::string problem;
  if (velmaro::decodeBmp({data, size}, picture, problem, kMaxPixels)) {
    if (!picture.loaded() || picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height ||
        picture.pixels.size() > kMaxPixels)
      __builtin_trap();
    for (std::uint32_t pixel : picture.pixels)
      if (pixel >> 24 != 0xff) __builtin_trap();
  } else if (problem.empty() || picture.loaded() || !picture.pixels.empty()) {
    __builtin_trap();
  }
  return 0;
}

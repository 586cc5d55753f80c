#include "kit/canvas.h"

#include <algorithm>
#include <cstring>

namespace velmaro {
namespace {

constexpr std::uint32_t kBackgroundPixel = 0xff000000u | std::uint32_t{layout::kBackground.r} << 16 |
                                           std::uint32_t{layout::kBackground.g} << 8 | layout::kBackground.b;

}  // namespace

Canvas::Canvas() : own_(static_cast<std::size_t>(kWidth) * kHeight, kBackgroundPixel), pixels_(own_.data()) {}

Canvas::Canvas(std::uint32_t* pixels) : pixels_(pixels) {
  std::fill_n(pixels_, static_cast<std::size_t>(kWidth) * kHeight, kBackgroundPixel);
}

layout::Rect Canvas::draw(const TBitmap& bitmap, int x, int y) {
  return drawOpaque(pixels_, kWidth, kHeight, bitmap, x, y);
}

layout::Rect drawOpaque(std::uint32_t* pixels, int width, int height, const TBitmap& bitmap, int x, int y) {
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + bitmap.width, width), bottom = std::min(y + bitmap.height, height);
  if (left >= right || top >= bottom) return {0, 0, 0, 0};
  for (int row = top; row < bottom; ++row)
    std::memcpy(&pixels[row * width + left], &bitmap.pixels[(row - y) * bitmap.width + (left - x)],
                sizeof(std::uint32_t) * (right - left));
  return {left, top, right - left, bottom - top};
}

std::uint32_t backgroundPixel() { return kBackgroundPixel; }

}  // namespace velmaro

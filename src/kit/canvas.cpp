#include "kit/canvas.h"

#include <algorithm>
#include <cstring>

namespace velmaro {
namespace {

constexpr std::uint32_t kBackgroundPixel = 0xff000000u | std::uint32_t{layout::kBackground.r} << 16 |
                                           std::uint32_t{layout::kBackground.g} << 8 | layout::kBackground.b;

}  // namespace

HeldRows::HeldRows(int width, int height)
    : width_(width),
      height_(height),
      green_(static_cast<std::size_t>(width), kBackgroundPixel),
      pixels_(nullptr),
      top_(0),
      rows_(0) {}

HeldRows::HeldRows(int width, int height, std::uint32_t* pixels)
    : width_(width), height_(height), pixels_(pixels), top_(0), rows_(height) {
  std::fill_n(pixels_, static_cast<std::size_t>(width) * height, kBackgroundPixel);
}

const std::uint32_t* HeldRows::row(int y) const {
  return y >= top_ && y < top_ + rows_ ? pixels_ + static_cast<std::size_t>(y - top_) * width_ : green_.data();
}

// Holds rows `top` to `bottom` (past the last) too, and those between them
// and the rows held already, each the light green until drawn on.
void HeldRows::hold(int top, int bottom) {
  if (rows_ > 0) {
    top = std::min(top, top_);
    bottom = std::max(bottom, top_ + rows_);
  }
  if (top == top_ && bottom == top_ + rows_) return;
  std::vector<std::uint32_t> held(static_cast<std::size_t>(bottom - top) * width_, kBackgroundPixel);
  if (rows_ > 0)
    std::copy_n(pixels_, static_cast<std::size_t>(rows_) * width_,
                held.begin() + static_cast<std::ptrdiff_t>(top_ - top) * width_);
  own_ = std::move(held);
  pixels_ = own_.data();
  top_ = top;
  rows_ = bottom - top;
}

layout::Rect HeldRows::draw(const TBitmap& bitmap, int x, int y) {
  const int top = std::max(y, 0), bottom = std::min(y + bitmap.height, height_);
  if (top >= bottom || std::max(x, 0) >= std::min(x + bitmap.width, width_)) return {0, 0, 0, 0};
  hold(top, bottom);
  layout::Rect drawn = drawOpaque(pixels_, width_, rows_, bitmap, x, y - top_);
  drawn.y += top_;
  return drawn;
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

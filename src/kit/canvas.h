#pragma once
// The client area as the game has drawn it: 32-bit pixels 0xffRRGGBB, top
// row first, on the light green of the window. Front ends show it as it is
// (a Qt image, a Win32 DIB section, a browser canvas); it lives in memory
// the canvas owns or in memory the front end hands it.

#include <cstdint>
#include <vector>

#include "app/platform.h"
#include "kit/layout.h"

namespace velmaro {

// A picture `width` x `height` the game draws on, 32-bit pixels top row
// first, on the light green. In memory of its own it holds only the rows
// drawn on so far, one after another; the rows above and below them are
// the light green and are kept nowhere.
class HeldRows {
 public:
  // In memory of its own, holding no rows until one is drawn on.
  HeldRows(int width, int height);
  // In `pixels`, width * height of them, which outlive it: every row held.
  HeldRows(int width, int height, std::uint32_t* pixels);
  HeldRows(const HeldRows&) = delete;
  HeldRows& operator=(const HeldRows&) = delete;
  HeldRows(HeldRows&&) = default;
  HeldRows& operator=(HeldRows&&) = default;

  // Draws `bitmap` opaque and at its own size with its top-left corner at
  // (x, y); what falls outside is cut off. Returns the part drawn on (empty
  // when none was).
  layout::Rect draw(const TBitmap& bitmap, int x, int y);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
  // Row y's width() pixels, held or the light green.
  const std::uint32_t* row(int y) const;
  // The rows held: heldRows() of them from row heldTop(), width() pixels
  // each, one after another from pixels().
  int heldTop() const { return top_; }
  int heldRows() const { return rows_; }
  const std::uint32_t* pixels() const { return pixels_; }

 private:
  void hold(int top, int bottom);

  int width_, height_;
  std::vector<std::uint32_t> own_, green_;
  std::uint32_t* pixels_;
  int top_, rows_;
};

// The client area at the layout's own size.
class Canvas : public HeldRows {
 public:
  static constexpr int kWidth = layout::kClientWidth;
  static constexpr int kHeight = layout::kClientHeight;

  // A canvas in memory of its own.
  Canvas() : HeldRows(kWidth, kHeight) {}
  // A canvas in `pixels`, kWidth * kHeight of them, which outlive it.
  explicit Canvas(std::uint32_t* pixels) : HeldRows(kWidth, kHeight, pixels) {}
};

// Draws `bitmap` opaque with its top-left corner at (x, y) into `pixels`, a
// picture `width` x `height`, top row first; what falls outside is cut off.
// Returns the part drawn on.
layout::Rect drawOpaque(std::uint32_t* pixels, int width, int height, const TBitmap& bitmap, int x, int y);

// The window's light green, as a pixel.
std::uint32_t backgroundPixel();

}  // namespace velmaro

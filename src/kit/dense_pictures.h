#pragma once
// The pictures for dense screens: beside each picture the game reads, the
// same drawn at two and three times its size, named with "@2x" or "@3x"
// before the extension (tic2.bmp, tic2@2x.bmp, tic2@3x.bmp). A front end
// whose screen is denser than one pixel a layout pixel reads them with the
// same reader, uses a set only when every picture of it reads and is exactly
// its factor times the picture's size, and otherwise scales the pictures it
// has: by whole factors pixel for pixel, between them up by the next whole
// factor and then down smoothly once, as pixel art is shown sharp.

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "app/platform.h"

namespace velmaro {

inline constexpr int kDensestPictures = 3;
// No limit on a scaled picture's size.
inline constexpr int kWholePicture = std::numeric_limits<int>::max();

// The file of `picture` drawn `factor` times its size; the picture's own at 1.
inline std::string densePictureName(std::string_view picture, int factor) {
  std::string name(picture);
  if (factor == 1) return name;
  const std::string mark = "@" + std::to_string(factor) + "x";
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name + mark : name.insert(dot, mark);
}

// The size of a picture as it was read; 0 x 0 for one that was not.
struct PictureSize {
  int width = 0, height = 0;
  bool read() const { return width > 0 && height > 0; }
};

// Whether `dense` is a whole set for `factor`: each read and exactly
// `factor` times the size of its picture in `pictures`.
template <std::size_t N>
bool denseSetFits(const std::array<PictureSize, N>& pictures, const std::array<TBitmap, N>& dense, int factor) {
  for (std::size_t i = 0; i < N; ++i)
    if (!pictures[i].read() || !dense[i].loaded() || dense[i].width != pictures[i].width * factor ||
        dense[i].height != pictures[i].height * factor)
      return false;
  return true;
}

// `picture`, drawn `factor` times its layout size, as a screen `scale` times
// as dense as the layout shows it: round(layout size * scale) pixels each
// way. Whole steps repeat pixels; a step between whole ones goes up to the
// next whole one and down smoothly once, so that an edge blurs by at most
// one pixel. Only its top-left `maxWidth` x `maxHeight` pixels are worked
// out and kept: a canvas never shows more of a picture than its own size.
TBitmap scaledPicture(const TBitmap& picture, int factor, double scale, int maxWidth = kWholePicture,
                      int maxHeight = kWholePicture);
// The same, handing back `picture` itself where it already is as shown.
TBitmap scaledPicture(TBitmap&& picture, int factor, double scale, int maxWidth = kWholePicture,
                      int maxHeight = kWholePicture);

}  // namespace velmaro

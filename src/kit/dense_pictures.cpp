#include "kit/dense_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kit/screen_scale.h"

namespace velmaro {
namespace {

// The pixels of `picture` repeated `times` times each way, as a picture
// read pixel by pixel; nothing is kept.
struct Repeated {
  const TBitmap& picture;
  int times;
  int width() const { return picture.width * times; }
  int height() const { return picture.height * times; }
  std::uint32_t pixel(int x, int y) const {
    return picture.pixels[static_cast<std::size_t>(y / times) * picture.width + x / times];
  }
};

// How much of source pixel `from` falls in target pixel `to`, when `source`
// pixels are laid over `target` ones: a row of weights for each of the
// first `count` target pixels.
struct Cover {
  int first;
  std::vector<double> weights;
};

std::vector<Cover> covers(int source, int target, int count) {
  std::vector<Cover> out(static_cast<std::size_t>(count));
  const double step = static_cast<double>(source) / target;
  for (int to = 0; to < count; ++to) {
    const double begin = to * step, end = begin + step;
    Cover& c = out[static_cast<std::size_t>(to)];
    c.first = static_cast<int>(std::floor(begin));
    for (int from = c.first; from < source && from < end; ++from)
      c.weights.push_back((std::min<double>(from + 1, end) - std::max<double>(from, begin)) / step);
  }
  return out;
}

// The top-left `keepWidth` x `keepHeight` pixels of `source` shrunk to
// `width` x `height`, by the mean of what each pixel covers.
TBitmap shrunk(const Repeated& source, int width, int height, int keepWidth, int keepHeight) {
  const std::vector<Cover> across = covers(source.width(), width, keepWidth),
                           down = covers(source.height(), height, keepHeight);
  TBitmap out{source.picture.name, keepWidth, keepHeight,
              std::vector<std::uint32_t>(static_cast<std::size_t>(keepWidth) * keepHeight)};
  for (int y = 0; y < keepHeight; ++y)
    for (int x = 0; x < keepWidth; ++x) {
      double sum[3] = {0, 0, 0};
      const Cover& cy = down[static_cast<std::size_t>(y)];
      const Cover& cx = across[static_cast<std::size_t>(x)];
      for (std::size_t j = 0; j < cy.weights.size(); ++j)
        for (std::size_t i = 0; i < cx.weights.size(); ++i) {
          const std::uint32_t p = source.pixel(cx.first + static_cast<int>(i), cy.first + static_cast<int>(j));
          const double w = cy.weights[j] * cx.weights[i];
          for (int c = 0; c < 3; ++c) sum[c] += w * ((p >> (16 - 8 * c)) & 0xff);
        }
      std::uint32_t p = 0xff000000;
      for (int c = 0; c < 3; ++c) p |= static_cast<std::uint32_t>(std::lround(std::min(255.0, sum[c]))) << (16 - 8 * c);
      out.pixels[static_cast<std::size_t>(y) * keepWidth + x] = p;
    }
  return out;
}

// The top-left `width` x `height` pixels of `source`, as they are.
TBitmap cut(const Repeated& source, int width, int height) {
  TBitmap out{source.picture.name, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.pixels[static_cast<std::size_t>(y) * width + x] = source.pixel(x, y);
  return out;
}

// The size `picture` is shown at, at most `maxWidth` x `maxHeight`.
struct ShownSize {
  int width, height;  // scaled whole
  int keepWidth, keepHeight;
};

ShownSize shownSize(const TBitmap& picture, int factor, double scale, int maxWidth, int maxHeight) {
  const int width = static_cast<int>(std::lround(picture.width / factor * scale));
  const int height = static_cast<int>(std::lround(picture.height / factor * scale));
  return {width, height, std::min(width, maxWidth), std::min(height, maxHeight)};
}

bool scalable(const TBitmap& picture, int factor, double scale) { return picture.loaded() && factor >= 1 && scale > 0; }

}  // namespace

TBitmap scaledPicture(const TBitmap& picture, int factor, double scale, int maxWidth, int maxHeight) {
  if (!scalable(picture, factor, scale)) return picture;
  const ShownSize size = shownSize(picture, factor, scale, maxWidth, maxHeight);
  const int up = std::max(1, static_cast<int>(std::ceil(scale / factor - kSameScale)));
  const Repeated source{picture, up};
  if (source.width() == size.width && source.height() == size.height)
    return cut(source, size.keepWidth, size.keepHeight);
  return shrunk(source, size.width, size.height, size.keepWidth, size.keepHeight);
}

TBitmap scaledPicture(TBitmap&& picture, int factor, double scale, int maxWidth, int maxHeight) {
  if (!scalable(picture, factor, scale)) return std::move(picture);
  const ShownSize size = shownSize(picture, factor, scale, maxWidth, maxHeight);
  if (size.keepWidth == picture.width && size.keepHeight == picture.height) return std::move(picture);
  return scaledPicture(static_cast<const TBitmap&>(picture), factor, scale, maxWidth, maxHeight);
}

}  // namespace velmaro

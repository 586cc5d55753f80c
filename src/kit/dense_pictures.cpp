#include "kit/dense_pictures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "kit/screen_scale.h"

namespace velmaro {
namespace {

TBitmap repeated(const TBitmap& picture, int times) {
  TBitmap out{picture.name, picture.width * times, picture.height * times, {}};
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      out.pixels[static_cast<std::size_t>(y) * out.width + x] =
          picture.pixels[static_cast<std::size_t>(y / times) * picture.width + x / times];
  return out;
}

// How much of source pixel `from` falls in target pixel `to`, when `source`
// pixels are laid over `target` ones: a row of weights for each target pixel.
struct Cover {
  int first;
  std::vector<double> weights;
};

std::vector<Cover> covers(int source, int target) {
  std::vector<Cover> out(static_cast<std::size_t>(target));
  const double step = static_cast<double>(source) / target;
  for (int to = 0; to < target; ++to) {
    const double begin = to * step, end = begin + step;
    Cover& c = out[static_cast<std::size_t>(to)];
    c.first = static_cast<int>(std::floor(begin));
    for (int from = c.first; from < source && from < end; ++from)
      c.weights.push_back((std::min<double>(from + 1, end) - std::max<double>(from, begin)) / step);
  }
  return out;
}

// `picture` shrunk to `width` x `height` by the mean of what each pixel covers.
TBitmap shrunk(const TBitmap& picture, int width, int height) {
  const std::vector<Cover> across = covers(picture.width, width), down = covers(picture.height, height);
  TBitmap out{picture.name, width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      double sum[3] = {0, 0, 0};
      const Cover& cy = down[static_cast<std::size_t>(y)];
      const Cover& cx = across[static_cast<std::size_t>(x)];
      for (std::size_t j = 0; j < cy.weights.size(); ++j)
        for (std::size_t i = 0; i < cx.weights.size(); ++i) {
          const std::uint32_t p = picture.pixels[static_cast<std::size_t>(cy.first + j) * picture.width + cx.first + i];
          const double w = cy.weights[j] * cx.weights[i];
          for (int c = 0; c < 3; ++c) sum[c] += w * ((p >> (16 - 8 * c)) & 0xff);
        }
      std::uint32_t p = 0xff000000;
      for (int c = 0; c < 3; ++c) p |= static_cast<std::uint32_t>(std::lround(std::min(255.0, sum[c]))) << (16 - 8 * c);
      out.pixels[static_cast<std::size_t>(y) * width + x] = p;
    }
  return out;
}

}  // namespace

TBitmap scaledPicture(const TBitmap& picture, int factor, double scale) {
  if (!picture.loaded() || factor < 1 || !(scale > 0)) return picture;
  const int width = static_cast<int>(std::lround(picture.width / factor * scale));
  const int height = static_cast<int>(std::lround(picture.height / factor * scale));
  if (width == picture.width && height == picture.height) return picture;
  const double steps = scale / factor;
  const int up = static_cast<int>(std::ceil(steps - kSameScale));
  TBitmap out = up > 1 ? repeated(picture, up) : picture;
  if (out.width == width && out.height == height) return out;
  return shrunk(out, width, height);
}

}  // namespace velmaro

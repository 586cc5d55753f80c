// Draws the game's four pictures as Windows bitmaps, each in its smallest form
// that keeps every pixel (with --24-bit, all in 24 bits per pixel, the form
// they are drawn in):
//   tic2.bmp  the board, drawn at (20, 60): a paper card with its grid
//   tic3.bmp  a cell holding a cross
//   tic4.bmp  a cell holding a nought
//   tic5.bmp  an empty cell
// and each again for dense screens, drawn at two and three times the size
// (tic2@2x.bmp, tic2@3x.bmp, ...), the same shapes with finer edges.
// Usage: draw_images [--24-bit] OUTPUT_FOLDER
// Shapes are signed distance fields sampled 4 x 4 per pixel, so every edge is
// smooth and the output is the same on every machine.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/screen_places.h"
#include "kit/dense_pictures.h"
#include "kit/layout.h"

namespace {

using namespace velmaro;

struct Rgb {
  double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

constexpr Rgb kWindow{layout::kBackground.r, layout::kBackground.g, layout::kBackground.b};
constexpr Rgb kPaper{250, 247, 236};
constexpr Rgb kPaperEdge{96, 128, 104};
constexpr Rgb kShadow{150, 178, 152};
constexpr Rgb kGrid{70, 92, 84};
constexpr Rgb kCross{196, 52, 44};
constexpr Rgb kNought{32, 88, 168};

// The board and the cells, in the board picture's own pixels.
constexpr int kBoardW = kBoardPictureWidth, kBoardH = kBoardPictureHeight;
constexpr int kCellW = kCellPictureWidth, kCellH = kCellPictureHeight;
constexpr int kFirstCellX = cellX(1) - kBoardX, kFirstCellY = cellY(1) - kBoardY;
constexpr int kStepX = cellX(2) - cellX(1), kStepY = cellY(2) - cellY(1);

// A picture `scale` times the size it is laid out at: its shapes are given in
// the laid-out size's pixels and sampled on its own.
struct Image {
  int w, h, scale;
  std::vector<Rgb> px;
  Image(int width, int height, Rgb fill, int times)
      : w(width * times), h(height * times), scale(times), px(static_cast<std::size_t>(w) * h, fill) {}

  // Paints `colour` where the distance field is negative, blending the edge.
  // The fields are true distances, so a pixel whose centre is further from
  // the edge than its samples are from the centre is wholly inside or
  // wholly outside: its cover is found from one distance in place of
  // sixteen, the same as sampled. Drawing all the pictures takes a tenth of
  // the time for it.
  void fill(const std::function<double(double, double)>& distance, Rgb colour, double softness = 0.0) {
    constexpr int kSamples = 4;
    const double reach = std::sqrt(2.0) * (0.5 - 0.5 / kSamples) / scale + 1e-9;
    const double edge = softness / 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double centre = distance((x + 0.5) / scale, (y + 0.5) / scale);
        double cover = 0;
        if (centre - reach >= edge) continue;
        if (centre + reach < -edge) {
          cover = 1.0;
        } else {
          for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx) {
              const double d = distance((x + (sx + 0.5) / kSamples) / scale, (y + (sy + 0.5) / kSamples) / scale);
              cover += softness > 0 ? std::clamp(0.5 - d / softness, 0.0, 1.0) : (d < 0 ? 1.0 : 0.0);
            }
          cover /= kSamples * kSamples;
        }
        if (cover > 0)
          px[static_cast<std::size_t>(y) * w + x] = mix(px[static_cast<std::size_t>(y) * w + x], colour, cover);
      }
  }

  // The picture's colours as 0xRRGGBB, top row first.
  std::vector<std::uint32_t> rgb() const {
    std::vector<std::uint32_t> out;
    out.reserve(px.size());
    for (const Rgb& c : px)
      out.push_back(static_cast<std::uint32_t>(std::lround(c.r)) << 16 |
                    static_cast<std::uint32_t>(std::lround(c.g)) << 8 | static_cast<std::uint32_t>(std::lround(c.b)));
    return out;
  }
};

// Windows bitmap files.
constexpr std::uint32_t kRgbCoding = 0, kRle8Coding = 1;

std::vector<std::uint8_t> bitmapFile(int w, int h, int bits, std::uint32_t coding,
                                     const std::vector<std::uint32_t>& palette, const std::vector<std::uint8_t>& data) {
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
  const std::uint32_t size = static_cast<std::uint32_t>(data.size());
  std::vector<std::uint8_t> out(offset, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, offset + size);
  put32(10, offset);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(w));
  put32(22, static_cast<std::uint32_t>(h));
  out[26] = 1;  // planes
  out[28] = static_cast<std::uint8_t>(bits);
  put32(30, coding);
  put32(34, size);
  put32(38, 2835);  // 72 dots per inch
  put32(42, 2835);
  put32(46, static_cast<std::uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) put32(54 + 4 * i, palette[i]);  // blue, green, red, 0
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// 24 bits per pixel: rows bottom up, blue green red, each padded to 4 bytes.
std::vector<std::uint8_t> trueColour(int w, int h, const std::vector<std::uint32_t>& rgb) {
  const std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> data(stride * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t c = rgb[static_cast<std::size_t>(h - 1 - y) * w + x];
      std::uint8_t* p = &data[static_cast<std::size_t>(y) * stride + 3 * static_cast<std::size_t>(x)];
      p[0] = static_cast<std::uint8_t>(c);
      p[1] = static_cast<std::uint8_t>(c >> 8);
      p[2] = static_cast<std::uint8_t>(c >> 16);
    }
  return bitmapFile(w, h, 24, kRgbCoding, {}, data);
}

// 8 bits per pixel, each an index into `palette`: rows bottom up, padded.
std::vector<std::uint8_t> paletted(int w, int h, const std::vector<std::uint32_t>& palette,
                                   const std::vector<std::uint8_t>& index) {
  const std::size_t stride = (static_cast<std::size_t>(w) + 3) / 4 * 4;
  std::vector<std::uint8_t> data(stride * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    std::copy_n(&index[static_cast<std::size_t>(h - 1 - y) * w], w, &data[static_cast<std::size_t>(y) * stride]);
  return bitmapFile(w, h, 8, kRgbCoding, palette, data);
}

// The same, run-length coded (RLE8): a run of one index as its length and
// the index; a stretch of three or more that do not repeat as 0, its length,
// the indices and a pad byte to an even length; 0 0 ends a row, 0 1 the
// picture.
std::vector<std::uint8_t> runLengthPaletted(int w, int h, const std::vector<std::uint32_t>& palette,
                                            const std::vector<std::uint8_t>& index) {
  std::vector<std::uint8_t> data;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = &index[static_cast<std::size_t>(h - 1 - y) * w];
    int x = 0;
    while (x < w) {
      int run = 1;
      while (x + run < w && run < 255 && row[x + run] == row[x]) ++run;
      if (run >= 2) {
        data.insert(data.end(), {static_cast<std::uint8_t>(run), row[x]});
        x += run;
        continue;
      }
      int n = 1;  // up to where a run of two begins
      while (x + n < w && n < 255 && !(x + n + 1 < w && row[x + n] == row[x + n + 1])) ++n;
      if (n < 3) {
        for (int i = 0; i < n; ++i) data.insert(data.end(), {1, row[x + i]});
      } else {
        data.insert(data.end(), {0, static_cast<std::uint8_t>(n)});
        data.insert(data.end(), row + x, row + x + n);
        if (n % 2 == 1) data.push_back(0);
      }
      x += n;
    }
    data.insert(data.end(), {0, static_cast<std::uint8_t>(y == h - 1 ? 1 : 0)});
  }
  return bitmapFile(w, h, 8, kRle8Coding, palette, data);
}

// The picture's file in its smallest form that shows every pixel as drawn:
// 8 bits per pixel over a table of its colours, run-length coded where that
// is smaller, or 24 bits per pixel when it has more than 256 colours or
// `trueColourOnly` asks for them.
std::vector<std::uint8_t> smallestFile(const Image& img, bool trueColourOnly) {
  const std::vector<std::uint32_t> rgb = img.rgb();
  std::vector<std::uint32_t> palette = rgb;
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  if (trueColourOnly || palette.size() > 256) return trueColour(img.w, img.h, rgb);
  std::vector<std::uint8_t> index;
  index.reserve(rgb.size());
  for (std::uint32_t c : rgb)
    index.push_back(static_cast<std::uint8_t>(std::lower_bound(palette.begin(), palette.end(), c) - palette.begin()));
  std::vector<std::uint8_t> plain = paletted(img.w, img.h, palette, index);
  std::vector<std::uint8_t> coded = runLengthPaletted(img.w, img.h, palette, index);
  return coded.size() < plain.size() ? coded : plain;
}

bool save(const std::vector<std::uint8_t>& bytes, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

double roundedBox(double x, double y, double cx, double cy, double halfW, double halfH, double radius) {
  const double qx = std::abs(x - cx) - (halfW - radius), qy = std::abs(y - cy) - (halfH - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double segment(double x, double y, double ax, double ay, double bx, double by) {
  const double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
  const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - t * dx, py - t * dy);
}

Image board(int scale) {
  Image img(kBoardW, kBoardH, kWindow, scale);
  const double cx = kBoardW / 2.0, cy = kBoardH / 2.0;
  img.fill([&](double x, double y) { return roundedBox(x, y, cx + 3, cy + 4, cx - 5, cy - 5, 16); }, kShadow, 6.0);
  img.fill([&](double x, double y) { return roundedBox(x, y, cx, cy, cx - 6, cy - 6, 14); }, kPaperEdge);
  img.fill([&](double x, double y) { return roundedBox(x, y, cx, cy, cx - 9, cy - 9, 11); }, kPaper);
  // The grid: two lines across and two down, in the gaps between the cells.
  for (int i = 1; i <= 2; ++i) {
    const double gx = kFirstCellX + i * kStepX - (kStepX - kCellW) / 2.0;
    const double gy = kFirstCellY + i * kStepY - (kStepY - kCellH) / 2.0;
    img.fill(
        [&](double x, double y) {
          return segment(x, y, gx, kFirstCellY + 6, gx, kFirstCellY + 2 * kStepY + kCellH - 6) - 2.5;
        },
        kGrid);
    img.fill(
        [&](double x, double y) {
          return segment(x, y, kFirstCellX + 6, gy, kFirstCellX + 2 * kStepX + kCellW - 6, gy) - 2.5;
        },
        kGrid);
  }
  return img;
}

Image emptyCell(int scale) { return Image(kCellW, kCellH, kPaper, scale); }

Image cross(int scale) {
  Image img = emptyCell(scale);
  const double m = 20, cx = kCellW / 2.0, cy = kCellH / 2.0, half = cy - m;
  img.fill(
      [&](double x, double y) {
        return std::min(segment(x, y, cx - half, cy - half, cx + half, cy + half),
                        segment(x, y, cx - half, cy + half, cx + half, cy - half)) -
               5.0;
      },
      kCross);
  return img;
}

Image nought(int scale) {
  Image img = emptyCell(scale);
  const double cx = kCellW / 2.0, cy = kCellH / 2.0;
  img.fill([&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - 19.0) - 4.5; }, kNought);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  const bool trueColourOnly = argc == 3 && std::string_view(argv[1]) == "--24-bit";
  if (argc != 2 && !trueColourOnly) {
    std::fprintf(stderr, "usage: draw_images [--24-bit] OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string dir = argv[argc - 1];
  auto saved = [&](const Image& img, std::string_view file) {
    return save(smallestFile(img, trueColourOnly), dir + "/" + densePictureName(file, img.scale));
  };
  bool ok = true;
  for (int scale = 1; scale <= kDensestPictures && ok; ++scale)
    ok = saved(board(scale), kBoardPicture) && saved(cross(scale), kCrossPicture) &&
         saved(nought(scale), kNoughtPicture) && saved(emptyCell(scale), kEmptyPicture);
  if (!ok) std::fprintf(stderr, "draw_images: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}

// Draws the game's four pictures as 24-bit Windows bitmaps:
//   tic2.bmp  the board, drawn at (20, 60): a paper card with its grid
//   tic3.bmp  a cell holding a cross
//   tic4.bmp  a cell holding a nought
//   tic5.bmp  an empty cell
// Usage: draw_images OUTPUT_FOLDER
// Shapes are signed distance fields sampled 4 x 4 per pixel, so every edge is
// smooth and the output is the same on every machine.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "board/screen_places.h"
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
constexpr int kBoardW = 300, kBoardH = 270;
constexpr int kCellW = 80, kCellH = 74;
constexpr int kFirstCellX = cellX(1) - kBoardX, kFirstCellY = cellY(1) - kBoardY;
constexpr int kStepX = cellX(2) - cellX(1), kStepY = cellY(2) - cellY(1);

struct Image {
  int w, h;
  std::vector<Rgb> px;
  Image(int width, int height, Rgb fill) : w(width), h(height), px(static_cast<std::size_t>(width) * height, fill) {}

  // Paints `colour` where the distance field is negative, blending the edge.
  void fill(const std::function<double(double, double)>& distance, Rgb colour, double softness = 0.0) {
    constexpr int kSamples = 4;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double cover = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            const double d = distance(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
            cover += softness > 0 ? std::clamp(0.5 - d / softness, 0.0, 1.0) : (d < 0 ? 1.0 : 0.0);
          }
        cover /= kSamples * kSamples;
        if (cover > 0) px[static_cast<std::size_t>(y) * w + x] = mix(px[static_cast<std::size_t>(y) * w + x], colour, cover);
      }
  }

  bool save(const std::string& path) const {
    const int stride = (w * 3 + 3) / 4 * 4;
    const std::uint32_t data = static_cast<std::uint32_t>(stride) * h, offset = 54;
    std::vector<std::uint8_t> out(offset + data, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, offset + data);
    put32(10, offset);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    out[26] = 1;   // planes
    out[28] = 24;  // bits per pixel
    put32(34, data);
    put32(38, 2835);  // 72 dots per inch
    put32(42, 2835);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Rgb& c = px[static_cast<std::size_t>(h - 1 - y) * w + x];
        std::uint8_t* p = &out[offset + static_cast<std::size_t>(y) * stride + 3 * x];
        p[0] = static_cast<std::uint8_t>(std::lround(c.b));
        p[1] = static_cast<std::uint8_t>(std::lround(c.g));
        p[2] = static_cast<std::uint8_t>(std::lround(c.r));
      }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
  }
};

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

Image board() {
  Image img(kBoardW, kBoardH, kWindow);
  const double cx = kBoardW / 2.0, cy = kBoardH / 2.0;
  img.fill([&](double x, double y) { return roundedBox(x, y, cx + 3, cy + 4, cx - 5, cy - 5, 16); }, kShadow, 6.0);
  img.fill([&](double x, double y) { return roundedBox(x, y, cx, cy, cx - 6, cy - 6, 14); }, kPaperEdge);
  img.fill([&](double x, double y) { return roundedBox(x, y, cx, cy, cx - 9, cy - 9, 11); }, kPaper);
  // The grid: two lines across and two down, in the gaps between the cells.
  for (int i = 1; i <= 2; ++i) {
    const double gx = kFirstCellX + i * kStepX - (kStepX - kCellW) / 2.0;
    const double gy = kFirstCellY + i * kStepY - (kStepY - kCellH) / 2.0;
    img.fill([&](double x, double y) { return segment(x, y, gx, kFirstCellY + 6, gx, kFirstCellY + 2 * kStepY + kCellH - 6) - 2.5; }, kGrid);
    img.fill([&](double x, double y) { return segment(x, y, kFirstCellX + 6, gy, kFirstCellX + 2 * kStepX + kCellW - 6, gy) - 2.5; }, kGrid);
  }
  return img;
}

Image emptyCell() { return Image(kCellW, kCellH, kPaper); }

Image cross() {
  Image img = emptyCell();
  const double m = 20, cx = kCellW / 2.0, cy = kCellH / 2.0, half = cy - m;
  img.fill([&](double x, double y) {
    return std::min(segment(x, y, cx - half, cy - half, cx + half, cy + half),
                    segment(x, y, cx - half, cy + half, cx + half, cy - half)) - 5.0;
  }, kCross);
  return img;
}

Image nought() {
  Image img = emptyCell();
  const double cx = kCellW / 2.0, cy = kCellH / 2.0;
  img.fill([&](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - 19.0) - 4.5; }, kNought);
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_images OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string dir = argv[1];
  auto path = [&dir](std::string_view file) { return dir + "/" + std::string(file); };
  const bool ok = board().save(path(kBoardPicture)) && cross().save(path(kCrossPicture)) &&
                  nought().save(path(kNoughtPicture)) && emptyCell().save(path(kEmptyPicture));
  if (!ok) std::fprintf(stderr, "draw_images: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}

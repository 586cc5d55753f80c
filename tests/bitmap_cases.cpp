#include "bitmap_cases.h"

namespace velmaro::bitmaps {
namespace {

void add(Bytes& b, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// clang-format off
constexpr std::uint32_t K = 0x000000, W = 0xffffff, R = 0xff0000, G = 0x00ff00, B = 0x0000ff,
                        Y = 0xffff00, C = 0x00ffff, M = 0xff00ff, D = 0x102030;

// Sixteen colours, the first not black so that it shows where it is used.
const std::vector<std::uint32_t> kSixteen = {D, R, G, B, Y, C, M, W, 0x800000, 0x008000, 0x000080,
                                             0x808000, 0x008080, 0x800080, 0x808080, K};
// clang-format on

std::vector<std::uint32_t> grey256() {
  std::vector<std::uint32_t> p;
  for (std::uint32_t i = 0; i < 256; ++i) p.push_back(i << 16 | (255 - i) << 8 | i / 2);
  return p;
}

Bytes words16(std::initializer_list<std::uint32_t> v) {
  Bytes b;
  for (auto x : v) add(b, x, 2);
  return b;
}
Bytes words32(std::initializer_list<std::uint32_t> v) {
  Bytes b;
  for (auto x : v) add(b, x, 4);
  return b;
}

std::vector<Case> makeCases() {
  const auto g = grey256();
  std::vector<Case> cases;
  // clang-format off
  // 1 bit: 3 x 2, bottom row first; each row one byte and three of padding.
  cases.push_back({"1 bit", {.width = 3, .height = 2, .bits = 1, .palette = {D, Y},
                   .data = {0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0}},
                   3, 2, {Y, D, Y, D, Y, D}});
  cases.push_back({"1 bit, top row first, white as colour 0",
                   {.width = 9, .height = -1, .bits = 1, .palette = {W, K}, .data = {0b10000001, 0b10000000, 0, 0}},
                   9, 1, {K, W, W, W, W, W, W, K, K}});
  cases.push_back({"4 bits, full table", {.width = 3, .height = 2, .bits = 4, .palette = kSixteen,
                   .data = {0x12, 0x30, 0, 0, 0xf7, 0x80, 0, 0}},
                   3, 2, {kSixteen[15], W, 0x800000, R, G, B}});
  cases.push_back({"4 bits, short table", {.width = 4, .height = 1, .bits = 4, .palette = {R, G, B},
                   .data = {0x01, 0x21, 0, 0}},
                   4, 1, {R, G, B, G}});
  cases.push_back({"8 bits, full table", {.width = 3, .height = 2, .bits = 8, .palette = g,
                   .data = {0, 1, 255, 0, 128, 7, 9, 0}},
                   3, 2, {g[128], g[7], g[9], g[0], g[1], g[255]}});
  cases.push_back({"8 bits, short table, gap before the data", {.width = 2, .height = 1, .bits = 8,
                   .palette = {M, C}, .gap = 6, .data = {1, 0, 0, 0}},
                   2, 1, {C, M}});
  cases.push_back({"8 bits, an index past a short table is black", {.width = 2, .height = 1, .bits = 8,
                   .palette = {M, C}, .data = {1, 200, 0, 0}},
                   2, 1, {C, K}, 0, false});
  cases.push_back({"16 bits, 5-5-5", {.width = 4, .height = 1, .bits = 16,
                   .data = words16({0x7fff, 0x7c00, 0x4210, 0x8001})},
                   4, 1, {W, R, 0x848484, 0x000008}, 7});
  cases.push_back({"16 bits, masks 5-6-5", {.width = 3, .height = 1, .bits = 16, .compression = 3,
                   .masks = {0xf800, 0x07e0, 0x001f}, .data = words16({0xffff, 0x07e0, 0x8410, 0})},
                   3, 1, {W, G, 0x848284}, 7});
  cases.push_back({"16 bits, masks 5-5-5", {.width = 2, .height = 1, .bits = 16, .compression = 3,
                   .masks = {0x7c00, 0x03e0, 0x001f}, .data = words16({0x001f, 0x03e0})},
                   2, 1, {B, G}, 7});
  cases.push_back({"16 bits, masks 4-4-4", {.width = 2, .height = 1, .bits = 16, .compression = 3,
                   .masks = {0x0f00, 0x00f0, 0x000f}, .data = words16({0xf0f0, 0x0a50})},
                   2, 1, {G, 0xaa5500}, 15});
  cases.push_back({"16 bits, masks 1-5-5-5 in a 56-byte header", {.headerSize = 56, .width = 2, .height = 1,
                   .bits = 16, .compression = 3, .masks = {0x7c00, 0x03e0, 0x001f, 0x8000},
                   .data = words16({0xfc00, 0x03ff})},
                   2, 1, {R, C}, 7});
  cases.push_back({"16 bits, masks 5-6-5 in a 52-byte header", {.headerSize = 52, .width = 1, .height = 1,
                   .bits = 16, .compression = 3, .masks = {0xf800, 0x07e0, 0x001f}, .data = words16({0xf81f, 0})},
                   1, 1, {M}, 7});
  cases.push_back({"24 bits", {.width = 2, .height = 2, .bits = 24,
                   .data = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0}},
                   2, 2, {R, W, B, G}});
  cases.push_back({"24 bits, top row first", {.width = 1, .height = -2, .bits = 24,
                   .data = {0x30, 0x20, 0x10, 0, 0, 255, 255, 0}},
                   1, 2, {D, Y}});
  cases.push_back({"24 bits, a colour table of no use", {.width = 1, .height = 1, .bits = 24,
                   .palette = {R, G}, .data = {1, 2, 3, 0}},
                   1, 1, {0x030201}});
  cases.push_back({"32 bits, the fourth byte ignored", {.width = 2, .height = 1, .bits = 32,
                   .data = {0x30, 0x20, 0x10, 0x00, 0, 0, 255, 0x77}},
                   2, 1, {D, R}});
  cases.push_back({"32 bits, masks B-G-R-X", {.width = 1, .height = 1, .bits = 32, .compression = 3,
                   .masks = {0xff0000, 0xff00, 0xff}, .data = words32({0xcc123456})},
                   1, 1, {0x123456}});
  cases.push_back({"32 bits, masks R-G-B-X", {.width = 1, .height = 1, .bits = 32, .compression = 3,
                   .masks = {0xff, 0xff00, 0xff0000}, .data = words32({0xcc123456})},
                   1, 1, {0x563412}});
  cases.push_back({"32 bits, masks shifted up a byte", {.width = 1, .height = 1, .bits = 32, .compression = 3,
                   .masks = {0xff000000, 0xff0000, 0xff00}, .data = words32({0x123456cc})},
                   1, 1, {0x123456}});
  cases.push_back({"32 bits, masks with alpha in a 124-byte header", {.headerSize = 124, .width = 2, .height = 1,
                   .bits = 32, .compression = 3, .masks = {0xff0000, 0xff00, 0xff, 0xff000000},
                   .data = words32({0x00102030, 0x80ffffff})},
                   2, 1, {D, W}});
  cases.push_back({"32 bits, masks 10-10-10", {.width = 2, .height = 1, .bits = 32, .compression = 3,
                   .masks = {0x3ff00000, 0xffc00, 0x3ff}, .data = words32({0x3ff003ff, 0x200ffc00 | 0x3})},
                   2, 1, {M, 0x80ff01}, 0, false});
  // RLE8 on colours of `g`. Bottom row: a run of 3 and one of 1, end of
  // line; top row: 3 pixels as they stand (and a pad byte), a run of 1.
  cases.push_back({"RLE8", {.width = 4, .height = 2, .bits = 8, .compression = 1, .palette = g,
                   .data = {3, 10, 1, 11, 0, 0, 0, 3, 20, 21, 22, 0, 1, 23, 0, 1}},
                   4, 2, {g[20], g[21], g[22], g[23], g[10], g[10], g[10], g[11]}});
  // As above on 4 x 4, then a move 1 right and 1 up skips the third row and
  // the start of the top row, whose other 3 pixels come from a run of 9
  // cut at the row's end.
  cases.push_back({"RLE8 with a move and a run past the row's end", {.width = 4, .height = 4, .bits = 8, .compression = 1, .palette = g,
                   .data = {3, 10, 1, 11, 0, 0, 0, 3, 20, 21, 22, 0, 0, 0, 0, 2, 1, 1, 9, 30, 0, 1}},
                   4, 4, {g[0], g[30], g[30], g[30],
                          g[0], g[0], g[0], g[0],
                          g[20], g[21], g[22], g[0],
                          g[10], g[10], g[10], g[11]}, 0, false});
  cases.push_back({"RLE8 ending early", {.headerSize = 124, .width = 3, .height = 2, .bits = 8, .compression = 1,
                   .palette = {D, R, G}, .data = {2, 1, 0, 1}},
                   3, 2, {D, D, D, R, R, D}, 0, false});
  cases.push_back({"RLE8 with rows ended but no end mark", {.width = 1, .height = 2, .bits = 8, .compression = 1,
                   .palette = {D, R, G}, .data = {1, 1, 0, 0, 1, 2, 0, 0}},
                   1, 2, {G, R}});
  // RLE4 on 5 x 2: a run of 5 takes turns between its two colours; the top
  // row has 5 pixels as they stand (3 bytes and a pad byte). Then a move
  // into the top row, 3 pixels as they stand (2 bytes, no pad) and a run
  // wholly past the row's end.
  cases.push_back({"RLE4", {.width = 5, .height = 2, .bits = 4, .compression = 2, .palette = kSixteen,
                   .data = {5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 1}},
                   5, 2, {B, Y, C, M, W, R, G, R, G, R}});
  cases.push_back({"RLE4 with a move and an odd stretch", {.width = 4, .height = 2, .bits = 4, .compression = 2,
                   .palette = {D, R, G, B}, .data = {0, 2, 1, 1, 0, 3, 0x12, 0x30, 3, 0x33, 0, 1}},
                   4, 2, {D, R, G, B, D, D, D, D}, 0, false});
  cases.push_back({"core header, 8 bits", {.headerSize = 12, .width = 2, .height = 1, .bits = 8,
                   .palette = g, .data = {5, 200, 0, 0}},
                   2, 1, {g[5], g[200]}});
  cases.push_back({"core header, 1 bit", {.headerSize = 12, .width = 2, .height = 2, .bits = 1, .palette = {R, B},
                   .data = {0x40, 0, 0, 0, 0x80, 0, 0, 0}},
                   2, 2, {B, R, R, B}});
  cases.push_back({"core header, 24 bits", {.headerSize = 12, .width = 1, .height = 1, .bits = 24,
                   .data = {0x30, 0x20, 0x10, 0}},
                   1, 1, {D}});
  cases.push_back({"108-byte header, 4 bits", {.headerSize = 108, .width = 2, .height = 1, .bits = 4,
                   .palette = kSixteen, .data = {0x7a, 0, 0, 0}},
                   2, 1, {W, 0x000080}});
  cases.push_back({"124-byte header, 24 bits, top row first", {.headerSize = 124, .width = 1, .height = -2, .bits = 24,
                   .data = {0, 0, 255, 0, 255, 0, 0, 0}},
                   1, 2, {R, B}});
  // clang-format on
  return cases;
}

// The header's count of colours: 0 stands for a full table.
std::uint32_t coloursUsed(const Layout& l) {
  if (l.coloursUsed >= 0) return static_cast<std::uint32_t>(l.coloursUsed);
  const bool full = l.bits <= 8 && l.palette.size() == (std::size_t{1} << l.bits);
  return full ? 0 : static_cast<std::uint32_t>(l.palette.size());
}

}  // namespace

Bytes fileOf(const Layout& l) {
  const bool core = l.headerSize == 12;
  const bool masksAfter = l.headerSize == 40 && l.compression == 3;
  const std::uint32_t tableBytes = static_cast<std::uint32_t>(l.palette.size()) * (core ? 3 : 4);
  const std::uint32_t offset = 14 + l.headerSize + (masksAfter ? 12 : 0) + tableBytes + l.gap;
  Bytes b = {'B', 'M'};
  add(b, offset + static_cast<std::uint32_t>(l.data.size()), 4);
  add(b, 0, 4);
  add(b, offset, 4);
  add(b, l.headerSize, 4);
  if (core) {
    add(b, l.width, 2);
    add(b, l.height, 2);
    add(b, 1, 2);
    add(b, l.bits, 2);
  } else {
    add(b, l.width, 4);
    add(b, static_cast<std::uint32_t>(l.height), 4);
    add(b, 1, 2);
    add(b, l.bits, 2);
    add(b, l.compression, 4);
    add(b, static_cast<std::uint32_t>(l.data.size()), 4);
    add(b, 2835, 4);  // 72 dots an inch
    add(b, 2835, 4);
    add(b, coloursUsed(l), 4);
    add(b, 0, 4);
    // The masks: after a 40-byte header, else the header's own from byte 40 on.
    for (std::size_t i = 0; i < 4; ++i)
      if (masksAfter ? i < 3 : 40 + 4 * i < static_cast<std::size_t>(l.headerSize))
        add(b, i < l.masks.size() ? l.masks[i] : 0, 4);
    if (l.headerSize >= 108) {
      add(b, 0x73524742, 4);  // sRGB
      b.resize(b.size() + 36 + 12, 0);
    }
    if (l.headerSize == 124) {
      add(b, 4, 4);  // for pictures
      b.resize(b.size() + 12, 0);
    }
  }
  for (std::uint32_t c : l.palette) add(b, c, core ? 3 : 4);
  b.resize(b.size() + l.gap, 0);
  b.insert(b.end(), l.data.begin(), l.data.end());
  return b;
}

const std::vector<Case>& validCases() {
  static const std::vector<Case> cases = makeCases();
  return cases;
}

}  // namespace velmaro::bitmaps

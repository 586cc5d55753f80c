// Adds the icon's 256-pixel size to an icon file as a PNG picture, the form
// Windows keeps that size in: the file is a quarter of a megabyte smaller
// than with the same size as a bitmap, and a program that carries the icon
// maps the smaller sizes, which it shows itself, without it. The smaller
// sizes stay the bitmaps they are.
// Usage: icon_with_png ICON.ico PICTURE.png OUTPUT.ico

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool readAll(const char* path, Bytes& bytes) {
  std::FILE* in = std::fopen(path, "rb");
  if (!in) return false;
  std::uint8_t buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
    bytes.insert(bytes.end(), buffer, buffer + n);
  const bool read = !std::ferror(in);
  std::fclose(in);
  return read;
}

unsigned little(const Bytes& b, std::size_t at, int size) {
  unsigned value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | b[at + i];
  return value;
}

unsigned big(const Bytes& b, std::size_t at) { return b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]; }

void putLittle(Bytes& b, unsigned value, int size) {
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

int fail(const char* what, const char* path) {
  std::fprintf(stderr, "icon_with_png: %s %s\n", path, what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon_with_png ICON.ico PICTURE.png OUTPUT.ico\n");
    return 2;
  }
  Bytes icon, png;
  if (!readAll(argv[1], icon)) return fail("cannot be read", argv[1]);
  if (!readAll(argv[2], png)) return fail("cannot be read", argv[2]);
  // An icon file: 6 bytes of header (0, type 1, count), 16 bytes an entry.
  if (icon.size() < 6 || little(icon, 0, 2) != 0 || little(icon, 2, 2) != 1) return fail("is no icon file", argv[1]);
  const unsigned count = little(icon, 4, 2);
  const std::size_t directory = 6 + 16 * std::size_t{count};
  if (icon.size() < directory) return fail("is cut short", argv[1]);
  // A PNG file: its signature, then the IHDR chunk with the width and height.
  static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 24 || !std::equal(signature, signature + 8, png.begin()) || big(png, 16) != 256 ||
      big(png, 20) != 256)
    return fail("is no PNG picture of 256 x 256 pixels", argv[2]);

  Bytes out;
  putLittle(out, 0, 2);
  putLittle(out, 1, 2);
  putLittle(out, count + 1, 2);
  for (unsigned i = 0; i < count; ++i) {  // each picture moves on by the new entry
    const std::size_t at = 6 + 16 * std::size_t{i};
    out.insert(out.end(), icon.begin() + at, icon.begin() + at + 12);
    putLittle(out, little(icon, at + 12, 4) + 16, 4);
  }
  // Width and height 0 say 256; no palette; one plane of 32 bits a pixel.
  for (int i = 0; i < 4; ++i) out.push_back(0);
  putLittle(out, 1, 2);
  putLittle(out, 32, 2);
  putLittle(out, static_cast<unsigned>(png.size()), 4);
  putLittle(out, static_cast<unsigned>(icon.size() + 16), 4);
  out.insert(out.end(), icon.begin() + directory, icon.end());
  out.insert(out.end(), png.begin(), png.end());

  std::FILE* file = std::fopen(argv[3], "wb");
  if (!file) return fail("cannot be written", argv[3]);
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (std::fclose(file) != 0 || !written) return fail("cannot be written", argv[3]);
  return 0;
}

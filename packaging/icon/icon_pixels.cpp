// Writes one size of the icon as a C++ header of premultiplied ARGB pixels,
// so that the game sets its window icon without reading an image file.
// Usage: icon_pixels ICON.png HEADER.h
// writes `velmaro::kWindowIconSide` and `velmaro::kWindowIconPixels`.

#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: icon_pixels ICON.png HEADER.h\n");
    return 2;
  }
  const QImage icon = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (icon.isNull() || icon.width() != icon.height()) {
    std::fprintf(stderr, "icon_pixels: %s is not a square picture\n", argv[1]);
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "w");
  if (!out) {
    std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
    return 1;
  }
  std::fprintf(out, "#pragma once\n// Made by icon_pixels from %s.\n#include <cstdint>\nnamespace velmaro {\n",
               argv[1]);
  std::fprintf(out, "inline constexpr int kWindowIconSide = %d;\n", icon.width());
  std::fprintf(out, "alignas(4) inline constexpr std::uint32_t kWindowIconPixels[] = {");
  for (int y = 0; y < icon.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(icon.constScanLine(y));
    for (int x = 0; x < icon.width(); ++x) std::fprintf(out, "%s0x%08xu,", x % 8 ? "" : "\n", row[x]);
  }
  std::fprintf(out, "\n};\n}  // namespace velmaro\n");
  return std::fclose(out) == 0 ? 0 : 1;
}

#include "kit/bitmap_file.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace velmaro {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uintmax_t kMaxFileBytes = 4ull * kMaxBitmapSide * kMaxBitmapSide + 4096;

std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint32_t rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0xff000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

bool fail(std::string& problem, const char* why) {
  problem = why;
  return false;
}

}  // namespace

bool decodeBmp(std::span<const std::uint8_t> bytes, TBitmap& into, std::string& problem) {
  std::string name = std::move(into.name);
  into = TBitmap{};
  into.name = std::move(name);
  if (bytes.empty()) return fail(problem, "the file is empty");
  if (bytes.size() < kFileHeader + 12 || bytes[0] != 'B' || bytes[1] != 'M')
    return fail(problem, "the file is not a Windows bitmap");

  const std::uint32_t dataOffset = u32(bytes, 10);
  const std::uint32_t infoSize = u32(bytes, kFileHeader);
  const bool core = infoSize == 12;
  if (!core && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
    return fail(problem, "the bitmap header is of an unknown kind");
  if (bytes.size() < kFileHeader + infoSize) return fail(problem, "the file is cut short");

  const std::size_t h = kFileHeader;
  std::int64_t width, height;
  std::uint32_t planes, bits, compression = 0, paletteUsed = 0;
  if (core) {
    width = u16(bytes, h + 4);
    height = u16(bytes, h + 6);
    planes = u16(bytes, h + 8);
    bits = u16(bytes, h + 10);
  } else {
    width = static_cast<std::int32_t>(u32(bytes, h + 4));
    height = static_cast<std::int32_t>(u32(bytes, h + 8));
    planes = u16(bytes, h + 12);
    bits = u16(bytes, h + 14);
    compression = u32(bytes, h + 16);
    paletteUsed = u32(bytes, h + 32);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide)
    return fail(problem, "the bitmap claims an impossible size");
  if (planes != 1) return fail(problem, "the bitmap header is damaged");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
    return fail(problem, "the bitmap has an unsupported number of colours");
  const bool bitfields32 = bits == 32 && compression == 3;
  if (compression != 0 && !bitfields32) return fail(problem, "the bitmap is compressed, which is not supported");

  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    const std::uint32_t most = 1u << bits;
    const std::uint32_t count = paletteUsed == 0 ? most : paletteUsed;
    if (count > most) return fail(problem, "the bitmap's colour table is damaged");
    const std::size_t entryBytes = core ? 3 : 4;
    const std::size_t at = kFileHeader + infoSize;
    if (bytes.size() < at + count * entryBytes) return fail(problem, "the file is cut short");
    palette.resize(most, rgb(0, 0, 0));
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t e = at + i * entryBytes;
      palette[i] = rgb(bytes[e + 2], bytes[e + 1], bytes[e]);
    }
  }

  const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t dataBytes = stride * static_cast<std::size_t>(height);
  if (dataOffset < kFileHeader + infoSize || dataOffset > bytes.size() || bytes.size() - dataOffset < dataBytes)
    return fail(problem, "the file is cut short");

  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::int64_t y = 0; y < height; ++y) {
    const std::int64_t fileRow = topDown ? y : height - 1 - y;
    const std::uint8_t* row = bytes.data() + dataOffset + static_cast<std::size_t>(fileRow) * stride;
    std::uint32_t* out = pixels.data() + static_cast<std::size_t>(y * width);
    for (std::int64_t x = 0; x < width; ++x) {
      switch (bits) {
        case 1: out[x] = palette[(row[x / 8] >> (7 - x % 8)) & 1]; break;
        case 4: out[x] = palette[(row[x / 2] >> (x % 2 ? 0 : 4)) & 15]; break;
        case 8: out[x] = palette[row[x]]; break;
        case 24: out[x] = rgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); break;
        default: out[x] = rgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]); break;
      }
    }
  }
  into.width = static_cast<int>(width);
  into.height = static_cast<int>(height);
  into.pixels = std::move(pixels);
  return true;
}

bool readBmpFile(const std::string& path, TBitmap& into, std::string& problem) {
  into = TBitmap{};
  into.name = path;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return fail(problem, "the file is missing");
  if (!std::filesystem::is_regular_file(status)) return fail(problem, "it is not a file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail(problem, "the file cannot be read");
  if (size > kMaxFileBytes) return fail(problem, "the file is far too large for a bitmap");

  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(problem, "the file cannot be opened");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return decodeBmp(bytes, into, problem);
}

}  // namespace velmaro

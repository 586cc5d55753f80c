#include "kit/bitmap_header.h"

#include <array>
#include <span>

#include "kit/problem.h"

namespace velmaro {
namespace {

constexpr std::uint64_t kFileHeader = 14;
constexpr std::uint64_t kCoreHeader = 12;
constexpr std::uint64_t kInfoHeader = 40;
constexpr std::uint64_t kLargestHeader = 124;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kJpeg = 4, kPng = 5 };

std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at) { return b[at] | b[at + 1] << 8; }
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool knownHeaderSize(std::uint32_t size) {
  return size == kCoreHeader || size == kInfoHeader || size == 52 || size == 56 || size == 108 ||
         size == kLargestHeader;
}

// The fields of either header kind, as the info header has them.
struct Fields {
  std::int64_t width = 0, height = 0;
  std::uint32_t planes = 0, bits = 0, compression = kRgb, imageSize = 0, coloursUsed = 0;
};

Fields fieldsOf(std::span<const std::uint8_t> h, bool core) {
  Fields f;
  if (core) {
    f.width = u16(h, 4);
    f.height = u16(h, 6);
    f.planes = u16(h, 8);
    f.bits = u16(h, 10);
  } else {
    f.width = static_cast<std::int32_t>(u32(h, 4));
    f.height = static_cast<std::int32_t>(u32(h, 8));
    f.planes = u16(h, 12);
    f.bits = u16(h, 14);
    f.compression = u32(h, 16);
    f.imageSize = u32(h, 20);
    f.coloursUsed = u32(h, 32);
  }
  return f;
}

bool bitsAllowed(std::uint32_t bits, bool core) {
  if (bits == 1 || bits == 4 || bits == 8 || bits == 24) return true;
  return !core && (bits == 16 || bits == 32);
}

// The coding of the pixel data, when it is one this reader knows and it
// suits the number of bits per pixel.
bool codingOf(const Fields& f, PixelCoding& coding, std::string& problem) {
  switch (f.compression) {
    case kRgb:
    case kBitfields:
      coding = PixelCoding::plain;
      if (f.compression == kBitfields && f.bits != 16 && f.bits != 32) break;
      return true;
    case kRle8:
      coding = PixelCoding::rle8;
      if (f.bits != 8) break;
      return true;
    case kRle4:
      coding = PixelCoding::rle4;
      if (f.bits != 4) break;
      return true;
    case kJpeg: return fail(problem, "the bitmap holds a JPEG picture, which is not supported");
    case kPng: return fail(problem, "the bitmap holds a PNG picture, which is not supported");
    default: return fail(problem, "the bitmap is compressed in a way that is not supported");
  }
  return fail(problem, "the bitmap's compression does not fit its " + std::to_string(f.bits) + " bits per pixel");
}

// The file header and the header after it, with room for the colour masks
// a 40-byte header has after it.
struct RawHeader {
  std::array<std::uint8_t, kFileHeader + kLargestHeader + 12> bytes{};
  std::uint32_t size = 0;  // of the header after the file header
  std::uint64_t end = 0;   // where the colour masks or the colour table would begin
  bool core() const { return size == kCoreHeader; }
  std::span<const std::uint8_t> info() const { return std::span(bytes.data() + kFileHeader, size + 12); }
};

// Reads the first bytes, and more only once they show a bitmap header.
bool readRawHeader(ByteSource& source, RawHeader& raw, std::string& problem) {
  const std::uint64_t fileSize = source.size();
  const std::size_t got = source.read(0, std::span(raw.bytes.data(), kFileHeader + 4));
  if (fileSize == 0) return fail(problem, "the file is empty");
  if (got < 2 || raw.bytes[0] != 'B' || raw.bytes[1] != 'M') return fail(problem, "the file is not a Windows bitmap");
  if (fileSize < kFileHeader + kCoreHeader || got < kFileHeader + 4)
    return fail(problem, "the file is cut short in its header");
  raw.size = u32(raw.bytes, kFileHeader);
  if (!knownHeaderSize(raw.size)) return fail(problem, "the bitmap's header is of a kind that is not supported");
  if (source.read(kFileHeader + 4, std::span(raw.bytes.data() + kFileHeader + 4, raw.size - 4)) != raw.size - 4)
    return fail(problem, "the file is cut short in its header");
  raw.end = kFileHeader + raw.size;
  return true;
}

// The picture's size, depth and coding, checked against each other.
bool checkPicture(const Fields& f, bool core, std::size_t maxPixels, BitmapHeader& header, std::string& problem) {
  if (f.planes != 1) return fail(problem, "the bitmap's header gives a number of colour planes other than 1");
  if (!codingOf(f, header.coding, problem)) return false;
  if (!bitsAllowed(f.bits, core))
    return fail(problem, "the bitmap's " + std::to_string(f.bits) + " bits per pixel are not supported");
  const std::int64_t height = f.height < 0 ? -f.height : f.height;
  if (f.width <= 0 || height <= 0 || height > INT32_MAX) return fail(problem, "the bitmap claims an impossible size");
  if (static_cast<std::uint64_t>(f.width) * static_cast<std::uint64_t>(height) > maxPixels)
    return fail(problem, "the bitmap is too large: it has more than " + std::to_string(maxPixels) + " pixels");
  header.width = static_cast<int>(f.width);
  header.height = static_cast<int>(height);
  header.topDown = f.height < 0;
  header.bits = static_cast<int>(f.bits);
  if (header.topDown && header.coding != PixelCoding::plain)
    return fail(problem, "the bitmap is compressed yet stored top row first, which is not allowed");
  return true;
}

// Colour masks: in the header from 52 bytes on, else after it.
bool readMasks(ByteSource& source, const Fields& f, RawHeader& raw, BitmapHeader& header, std::string& problem) {
  header.masks = ColourMasks::standard(header.bits);
  if (f.compression != kBitfields) return true;
  if (raw.size == kInfoHeader) {
    if (source.read(raw.end, std::span(raw.bytes.data() + raw.end, 12)) != 12)
      return fail(problem, "the file is cut short in its header");
    raw.end += 12;
  }
  const auto h = raw.info();
  if (!header.masks.set(u32(h, 40), u32(h, 44), u32(h, 48)))
    return fail(problem, "the bitmap's colour masks are damaged");
  return true;
}

// The colour table: as many entries as the header says, 2^bits when it
// says 0; three bytes each after a core header, four after the others.
bool readColourTable(ByteSource& source, const Fields& f, const RawHeader& raw, BitmapHeader& header,
                     std::string& problem) {
  if (header.bits > 8) return true;
  const std::uint32_t most = 1u << header.bits;
  const std::uint32_t count = f.coloursUsed == 0 ? most : f.coloursUsed;
  if (count > most) return fail(problem, "the bitmap's colour table claims more colours than its pixels can use");
  const std::size_t entry = raw.core() ? 3 : 4;
  if (header.dataOffset < raw.end + count * entry)
    return fail(problem, "the pixel data begins inside the colour table");
  std::array<std::uint8_t, 256 * 4> table;
  if (source.read(raw.end, std::span(table.data(), count * entry)) != count * entry)
    return fail(problem, "the file is cut short in its colour table");
  header.palette.assign(most, 0xff000000u);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint8_t* e = table.data() + i * entry;
    header.palette[i] =
        0xff000000u | static_cast<std::uint32_t>(e[2]) << 16 | static_cast<std::uint32_t>(e[1]) << 8 | e[0];
  }
  return true;
}

// How much pixel data the reader may read, once the file shows it holds it.
bool placePixelData(const Fields& f, std::uint64_t fileSize, BitmapHeader& header, std::string& problem) {
  if (header.dataOffset > fileSize) return fail(problem, "the pixel data begins past the end of the file");
  const std::uint64_t available = fileSize - header.dataOffset;
  if (header.coding == PixelCoding::plain) {
    header.dataBytes = header.stride() * static_cast<std::uint64_t>(header.height);
    if (available < header.dataBytes) return fail(problem, "the file is cut short in its pixel data");
  } else {
    // Compressed data ends with its own mark; the header may say how long it is.
    header.dataBytes = f.imageSize != 0 && f.imageSize < available ? f.imageSize : available;
  }
  return true;
}

}  // namespace

bool readBitmapHeader(ByteSource& source, std::size_t maxPixels, BitmapHeader& header, std::string& problem) {
  RawHeader raw;
  if (!readRawHeader(source, raw, problem)) return false;
  const Fields f = fieldsOf(raw.info(), raw.core());
  if (!checkPicture(f, raw.core(), maxPixels, header, problem)) return false;
  if (!readMasks(source, f, raw, header, problem)) return false;
  header.dataOffset = u32(raw.bytes, 10);
  if (header.dataOffset < raw.end) return fail(problem, "the pixel data begins inside the bitmap's header");
  return readColourTable(source, f, raw, header, problem) && placePixelData(f, source.size(), header, problem);
}

}  // namespace velmaro

#pragma once
// Reading Windows bitmap (BMP) files: every kind Windows documents, from
// 1 to 32 bits per pixel, with full or short colour tables, colour masks,
// RLE8 and RLE4 compression, the 12-byte core header and the info headers
// up to the fifth version. A file that is not such a bitmap, is damaged or
// cut short, or is larger than a picture of the game can be, is refused
// with a sentence that says why. The reader reads only what the headers
// call for, and holds no more than the picture and a fixed buffer; it stops
// compressed data as soon as it runs on past what its picture can need.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "app/platform.h"
#include "kit/byte_source.h"

namespace velmaro {

// Most pixels in a picture, whatever its shape: 4096 x 4096, or 10000 x 1.
inline constexpr std::size_t kMaxBitmapPixels = std::size_t{1} << 24;

// Decodes the bitmap held by `source`. On failure `into` is left empty and
// `problem` says why.
bool decodeBitmap(ByteSource& source, TBitmap& into, std::string& problem, std::size_t maxPixels = kMaxBitmapPixels);

// Decodes the bytes of a bitmap file.
bool decodeBmp(std::span<const std::uint8_t> bytes, TBitmap& into, std::string& problem,
               std::size_t maxPixels = kMaxBitmapPixels);

// Reads and decodes the file at `path`.
bool readBmpFile(const std::string& path, TBitmap& into, std::string& problem);

}  // namespace velmaro

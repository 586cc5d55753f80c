#pragma once
// Reading Windows bitmap (BMP) files. The format is fixed, not guessed: a
// file that is not a bitmap, or is cut short, or claims an absurd size, is
// refused with a sentence that says why.

#include <cstdint>
#include <span>
#include <string>

#include "app/platform.h"

namespace velmaro {

// Largest picture accepted, in pixels across and down.
inline constexpr int kMaxBitmapSide = 8192;

// Decodes the bytes of a BMP file: uncompressed 1, 4, 8, 24 or 32 bits per
// pixel, bottom-up or top-down. On failure `problem` says why.
bool decodeBmp(std::span<const std::uint8_t> bytes, TBitmap& into, std::string& problem);

// Reads and decodes the file at `path`.
bool readBmpFile(const std::string& path, TBitmap& into, std::string& problem);

}  // namespace velmaro

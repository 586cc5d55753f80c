#pragma once
// The pixel data of a bitmap whose headers have been checked, decoded into
// 0xffRRGGBB pixels, top row first. `pixels` holds width x height of them.

#include <cstdint>
#include <string>

#include "kit/bitmap_header.h"
#include "kit/byte_source.h"

namespace velmaro {

// Uncompressed rows, bottom row first unless the bitmap is top-down.
bool readPlainRows(ByteStream& in, const BitmapHeader& header, std::uint32_t* pixels, std::string& problem);

// RLE8 and RLE4 data, bottom row first. Pixels the data skips with a move
// or leaves out by ending early keep the first colour of the table. Data
// that goes on longer than any picture of this size can need is refused as
// soon as it does, so the time it takes is bounded by the picture's size,
// however large the file.
bool readRunLengthRows(ByteStream& in, const BitmapHeader& header, std::uint32_t* pixels, std::string& problem);

}  // namespace velmaro

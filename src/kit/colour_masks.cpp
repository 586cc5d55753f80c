#include "kit/colour_masks.h"

#include <bit>

namespace velmaro {

ColourMasks ColourMasks::standard(int bits) {
  ColourMasks m;
  if (bits == 16)
    m.set(0x7c00, 0x03e0, 0x001f);
  else
    m.set(0xff0000, 0x00ff00, 0x0000ff);
  return m;
}

bool ColourMasks::set(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red_.set(red) && green_.set(green) && blue_.set(blue);
}

bool ColourMasks::Field::set(std::uint32_t bits) {
  mask = bits;
  shift = bits == 0 ? 0 : std::countr_zero(bits);
  largest = bits >> shift;
  return (largest & (largest + 1)) == 0;
}

}  // namespace velmaro

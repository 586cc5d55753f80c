#pragma once
// How a 16-, 24- or 32-bit pixel holds its red, green and blue: one run of
// bits each, widened to 0..255 so that a field's largest value is full
// intensity (white stays white at 5-6-5 and at 10-10-10). Bits outside the
// three fields, alpha among them, are ignored, as a window background
// shows them.

#include <cstdint>

namespace velmaro {

class ColourMasks {
 public:
  // 5-5-5 for 16 bits, 8-8-8 for 24 and 32.
  static ColourMasks standard(int bits);
  // False when a mask's bits are not one contiguous run.
  bool set(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
  // 0xffRRGGBB.
  std::uint32_t rgb(std::uint32_t pixel) const {
    return 0xff000000u | red_.widen(pixel) << 16 | green_.widen(pixel) << 8 | blue_.widen(pixel);
  }

 private:
  struct Field {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t largest = 0;
    bool set(std::uint32_t bits);
    std::uint32_t widen(std::uint32_t pixel) const {
      if (largest == 0) return 0;
      const std::uint64_t v = (pixel & mask) >> shift;
      return static_cast<std::uint32_t>((v * 255 + largest / 2) / largest);
    }
  };
  Field red_, green_, blue_;
};

}  // namespace velmaro

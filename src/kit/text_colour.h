#pragma once
// Which colour the window's texts take: the system's own text colour, unless
// it is too faint on the light green to be read (a contrast ratio under
// 4.5 : 1, by the relative luminance of the two colours), then the layout's
// dark text colour.

#include <cmath>

#include "kit/layout.h"

namespace velmaro {

inline constexpr double kReadableContrast = 4.5;

// The relative luminance of a colour in sRGB, 0 (black) to 1 (white).
inline double luminance(layout::Rgb c) {
  auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
inline double contrastRatio(layout::Rgb a, layout::Rgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::fmax(la, lb) + 0.05) / (std::fmin(la, lb) + 0.05);
}

inline layout::Rgb readableText(layout::Rgb systemText) {
  return contrastRatio(systemText, layout::kBackground) < kReadableContrast ? layout::kText : systemText;
}

}  // namespace velmaro

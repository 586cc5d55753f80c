#pragma once
// The layout on screens of another density, and the window on screens of
// another size. The layout is in layout pixels; a screen `scale` times as
// dense shows each as scale x scale device pixels (2 at 200 %, 1.5 at 150 %,
// the device pixel ratio in a browser, the monitor's dots per inch / 96 on
// Windows).

#include <cmath>

#include "kit/layout.h"

namespace velmaro {

// Scales, and sizes worked out from them, closer than this are the same:
// what floating point leaves over when a scale is worked back and forth.
inline constexpr double kSameScale = 1e-6;

// A layout pixel's edge at `scale`, on the device pixel grid.
inline int deviceEdge(int layoutPixels, double scale) { return static_cast<int>(std::lround(layoutPixels * scale)); }

// `rect` at `scale`: each edge rounded on its own, so that places that touch
// in the layout touch on the screen too.
inline layout::Rect scaledRect(layout::Rect rect, double scale) {
  const int x = deviceEdge(rect.x, scale), y = deviceEdge(rect.y, scale);
  return {x, y, deviceEdge(rect.x + rect.width, scale) - x, deviceEdge(rect.y + rect.height, scale) - y};
}

// The layout pixel that device pixel `device` shows at `scale`: the one
// whose device pixels, between its rounded edges, hold it. A press there is
// a press at that layout pixel.
inline int layoutPixel(int device, double scale) {
  int pixel = static_cast<int>(std::floor((device + 0.5) / scale));
  while (pixel > 0 && deviceEdge(pixel, scale) > device) --pixel;
  while (deviceEdge(pixel + 1, scale) <= device) ++pixel;
  return pixel;
}

struct ScreenPoint {
  int x, y;
};

// Where a window of `frame`'s size goes on a screen whose free area (less
// its panels) is `available`: at `frame`'s own place when it fits there,
// otherwise at the nearest place where it is wholly on that area, or at its
// top-left corner when it is larger than the area.
inline ScreenPoint placeOnScreen(layout::Rect frame, layout::Rect available) {
  auto along = [](int at, int size, int start, int room) {
    if (at + size > start + room) at = start + room - size;
    return at < start ? start : at;
  };
  return {along(frame.x, frame.width, available.x, available.width),
          along(frame.y, frame.height, available.y, available.height)};
}

}  // namespace velmaro

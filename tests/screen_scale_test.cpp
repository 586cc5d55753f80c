// The layout on dense screens and the window on small ones.

#include <gtest/gtest.h>

#include "kit/layout.h"
#include "kit/screen_scale.h"

namespace velmaro::testing {
namespace {

constexpr double kScales[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 3.0};

TEST(ScreenScale, PlacesThatTouchInTheLayoutTouchOnTheScreen) {
  for (double scale : kScales) {
    const layout::Rect left = scaledRect({16, 16, 145, 33}, scale), right = scaledRect({161, 16, 20, 33}, scale);
    EXPECT_EQ(left.x + left.width, right.x) << scale;
    const layout::Rect client = scaledRect({0, 0, layout::kClientWidth, layout::kClientHeight}, scale);
    EXPECT_EQ(client.width, deviceEdge(layout::kClientWidth, scale)) << scale;
  }
  EXPECT_EQ(scaledRect({0, 0, 340, 480}, 2.0).width, 680);
  EXPECT_EQ(scaledRect({0, 0, 340, 480}, 1.5).height, 720);
}

// Every device pixel of a scaled layout pixel maps back to it, so a press
// anywhere on a cell's picture on the screen is a press on that cell.
TEST(ScreenScale, EveryDevicePixelMapsBackToTheLayoutPixelItShows) {
  for (double scale : kScales)
    for (int pixel = 0; pixel < layout::kClientWidth; ++pixel)
      for (int device = deviceEdge(pixel, scale); device < deviceEdge(pixel + 1, scale); ++device)
        ASSERT_EQ(layoutPixel(device, scale), pixel) << "device pixel " << device << " at " << scale;
}

TEST(ScreenScale, AWindowKeepsItsPlaceWhereItFitsAndIsMovedOnToTheScreenWhereNot) {
  struct Case {
    layout::Rect frame, available;
    int x, y;
  };
  const Case cases[] = {
      {{340, 218, 340, 480}, {0, 0, 1920, 1040}, 340, 218},      // fits: its own place
      {{680, 436, 680, 960}, {0, 0, 1920, 1040}, 680, 80},       // 200 % on 1920 x 1080 less a panel
      {{340, 218, 340, 480}, {0, 0, 600, 600}, 260, 120},        // a small screen: left and up
      {{340, 218, 340, 480}, {1920, 0, 1280, 1024}, 1920, 218},  // a second screen to the right
      {{340, 218, 340, 480}, {0, 30, 320, 400}, 0, 30},          // larger than the screen: its corner
  };
  for (const Case& c : cases) {
    const ScreenPoint at = placeOnScreen(c.frame, c.available);
    EXPECT_EQ(at.x, c.x) << c.frame.x << "," << c.frame.y << " on " << c.available.width << "x" << c.available.height;
    EXPECT_EQ(at.y, c.y) << c.frame.x << "," << c.frame.y << " on " << c.available.width << "x" << c.available.height;
  }
}

}  // namespace
}  // namespace velmaro::testing

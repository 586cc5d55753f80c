// The texts keep the system's colour on the light green unless it cannot be
// read there.

#include <gtest/gtest.h>

#include "kit/text_colour.h"

namespace velmaro {
namespace {

TEST(TextColour, ContrastRatioRunsFromOneToTwentyOne) {
  EXPECT_NEAR(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(layout::kBackground, layout::kBackground), 1.0, 1e-9);
}

TEST(TextColour, SystemColourKeptWhenReadableElseTheLayoutsText) {
  const struct {
    layout::Rgb system, shown;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},            // the usual black
      {{0, 0, 128}, {0, 0, 128}},        // dark blue reads well
      {{92, 92, 92}, {92, 92, 92}},      // a dark grey: about 4.53 : 1
      {{94, 94, 94}, layout::kText},     // a shade lighter: about 4.40 : 1
      {{255, 255, 255}, layout::kText},  // a dark theme's white
      {layout::kBackground, layout::kText},
  };
  for (const auto& c : cases) {
    const layout::Rgb shown = readableText(c.system);
    EXPECT_EQ(shown.r, c.shown.r);
    EXPECT_EQ(shown.g, c.shown.g);
    EXPECT_EQ(shown.b, c.shown.b);
  }
}

}  // namespace
}  // namespace velmaro

// The focus as the Qt window shows it on its buttons, grabbed offscreen:
// from the start, before any key, Крестики-нолики has it and shows it with
// a frame at least 2 pixels wide that stands out against the window's green
// by 3 : 1 or more; Tab takes the frame on to the next button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "gui/game_window.h"
#include "kit/text_colour.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

constexpr double kFocusContrast = 3;
constexpr int kFocusWidth = 2;

double contrastOnGreen(QRgb c) {
  return contrastRatio(
      {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)), static_cast<std::uint8_t>(qBlue(c))},
      kBackground);
}

// Whether every pixel of the band `kFocusWidth` wide just inside `button`'s
// edge, as `shown` holds the window, stands out against the green; the
// first that does not, where one does not.
::testing::AssertionResult showsFocus(const QImage& shown, const QPushButton& button) {
  const QRect r = button.geometry();
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const bool inBand = x - r.left() < kFocusWidth || r.right() - x < kFocusWidth || y - r.top() < kFocusWidth ||
                          r.bottom() - y < kFocusWidth;
      if (!inBand) continue;
      const QRgb p = shown.pixel(x, y);
      if (contrastOnGreen(p) < kFocusContrast)
        return ::testing::AssertionFailure()
               << "at " << x << "," << y << ": #" << QString::number(p & 0xffffff, 16).toStdString() << " is "
               << contrastOnGreen(p) << " : 1 on the green";
    }
  return ::testing::AssertionSuccess();
}

TEST(FocusRing, ShowsOnTheFocusedButtonFromTheStart) {
  ScriptedRandom chance;
  GameWindow window(chance, [](QWidget*, const QString&) {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ASSERT_EQ(QApplication::focusWidget(), window.button(kButton1)) << "Крестики-нолики has the focus at start";
  const QImage atStart = window.grab().toImage();
  EXPECT_TRUE(showsFocus(atStart, *window.button(kButton1)));
  EXPECT_FALSE(showsFocus(atStart, *window.button(kButton2))) << "only the focused button shows it";

  QTest::keyClick(window.button(kButton1), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.button(kButton2));
  const QImage afterTab = window.grab().toImage();
  EXPECT_TRUE(showsFocus(afterTab, *window.button(kButton2)));
  EXPECT_FALSE(showsFocus(afterTab, *window.button(kButton1)));
}

}  // namespace
}  // namespace velmaro

// The real window, offscreen, at the layout's density and at three times it
// (on the screens bench/run gives, where the window is
// wholly on the screen at either): a click on a cell to the end of the
// paint that shows the computer's answer, the frame the click asks for (the
// cells the game drew) as the window system would have it painted; and the
// same click with the whole window painted, as after an expose.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <chrono>

#include "board/screen_places.h"
#include "gui/game_window.h"
#include "kit/seeded_random.h"

namespace velmaro::bench {
namespace {

// The screen whose device pixel ratio is `ratio`, or none.
QScreen* screenOfRatio(double ratio) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->devicePixelRatio() == ratio) return s;
  return nullptr;
}

// A window on the screen of `state`'s density, shown, with that density.
bool showOnDenseScreen(benchmark::State& state, GameWindow& window) {
  QScreen* screen = screenOfRatio(static_cast<double>(state.range(0)));
  if (screen == nullptr) {
    state.SkipWithError("no screen of that density");
    return false;
  }
  window.setScreen(screen);
  window.move(screen->geometry().topLeft() + QPoint(layout::kFrame.x, layout::kFrame.y));
  window.show();
  if (!QTest::qWaitForWindowExposed(&window) ||
      !QTest::qWaitFor([&] { return window.devicePixelRatioF() == screen->devicePixelRatio(); })) {
    state.SkipWithError("the window never showed at its screen's density");
    return false;
  }
  return true;
}

// Clicks the centre cell of a new classic game, timing the press and the
// paint `paintNow` runs.
template <typename Paint>
void timeClick(benchmark::State& state, Paint paintNow) {
  SeededRandom chance;
  GameWindow window(chance);
  if (!showOnDenseScreen(state, window)) return;
  const Point press = pressPointOf(5);
  const QPoint centre(press.x, press.y);
  for (auto _ : state) {
    window.click(layout::kButton1);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);  // the new game's board
    const auto start = std::chrono::steady_clock::now();
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    paintNow(window);  // with the computer's answer on the board
    const auto end = std::chrono::steady_clock::now();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  if (window.form().board[5] != kCross) state.SkipWithError("the press did not reach the board");
}

void clickToFrame(benchmark::State& state) {
  timeClick(state, [](GameWindow& w) { QCoreApplication::sendPostedEvents(&w, QEvent::UpdateRequest); });
}

void clickToWholeFrame(benchmark::State& state) {
  timeClick(state, [](GameWindow& w) { w.repaint(); });
}

BENCHMARK(clickToFrame)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(clickToWholeFrame)->Arg(1)->Arg(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmaro::bench

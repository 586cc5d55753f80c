// The real window, offscreen: a click on a cell to the end of the paint that
// shows the computer's answer.

#include <benchmark/benchmark.h>

#include <QTest>
#include <chrono>

#include "board/screen_places.h"
#include "gui/game_window.h"
#include "kit/seeded_random.h"

namespace velmaro::bench {
namespace {

void clickToFrame(benchmark::State& state) {
  SeededRandom chance;
  GameWindow window(chance);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window never showed");
  const Point press = pressPointOf(5);
  const QPoint centre(press.x, press.y);
  for (auto _ : state) {
    window.click(layout::kButton1);
    window.repaint();
    const auto start = std::chrono::steady_clock::now();
    QTest::mousePress(&window, Qt::LeftButton, {}, centre);
    window.repaint();  // paints now, with the computer's answer on the board
    const auto end = std::chrono::steady_clock::now();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, centre);
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  if (window.form().board[5] != kCross) state.SkipWithError("the press did not reach the board");
}

BENCHMARK(clickToFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmaro::bench

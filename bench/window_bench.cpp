// The real window, offscreen: start-up to the first painted frame as a whole
// process, against a bare QWidget of the same size; and a click on a cell to
// the end of the paint that shows the computer's answer.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QPushButton>
#include <QTest>
#include <chrono>
#include <string>

#include "gui/game_window.h"
#include "kit/seeded_random.h"

extern char** environ;

namespace velmaro::bench {
namespace {

// Runs the start-up probe once with `flag` (or none); returns its peak
// resident set in kB.
long runProbe(const char* flag) {
  char probe[] = VELMARO_STARTUP_PROBE;
  std::string arg = flag ? flag : "";
  char* argv[] = {probe, flag ? arg.data() : nullptr, nullptr};
  pid_t pid;
  if (posix_spawn(&pid, probe, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

void startup(benchmark::State& state, const char* flag) {
  long peak = 0;
  for (auto _ : state) {
    const long kb = runProbe(flag);
    if (kb < 0) {
      state.SkipWithError("the start-up probe failed");
      return;
    }
    peak = std::max(peak, kb);
  }
  state.counters["peak_rss_kB"] = static_cast<double>(peak);
}

// Whole processes are noisy: the median of seven repetitions is reported.
BENCHMARK_CAPTURE(startup, game_window, nullptr)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(startup, bare_widget, "--bare")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(startup, bare_widget_with_button, "--bare-button")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5)->Repetitions(7)->ReportAggregatesOnly(true);

void clickToFrame(benchmark::State& state) {
  SeededRandom chance;
  GameWindow window(chance);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window never showed");
  const QPoint centre(150, 190);
  for (auto _ : state) {
    window.form().Button1Click();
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

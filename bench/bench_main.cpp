// Runs every benchmark and the start-up pairs (offscreen, and under the X
// server VELMARO_BENCH_DISPLAY names), then prints the figures side by side,
// one line each, and a summary line against the goals.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "startup_bench.h"

namespace {

using velmaro::bench::measureStartup;
using velmaro::bench::StartupPair;

constexpr int kStartupPairs = 60;

class Collector final : public benchmark::ConsoleReporter {
 public:
  struct Figure {
    double nanoseconds = 0;  // per iteration
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // Repeated benchmarks are known by their name without the options, and
      // by their median.
      std::string name = run.benchmark_name();
      if (run.run_type == Run::RT_Aggregate) name = run.run_name.function_name;
      figures[name].nanoseconds = run.GetAdjustedRealTime() * multiplier(run.time_unit);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, Figure> figures;

 private:
  static double multiplier(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond: return 1e9;
      case benchmark::kMillisecond: return 1e6;
      case benchmark::kMicrosecond: return 1e3;
      default: return 1;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The start-up pairs run first, while this process is small: a child
  // started with posix_spawn shares this process's memory until it runs its
  // program, and its peak resident set counts that memory too.
  // A run with --benchmark_filter measures only the benchmarks it names, and
  // the start-up where the filter names it.
  const bool filtered = std::any_of(argv + 1, argv + argc, [](const char* a) {
    const std::string_view arg(a);
    return arg.starts_with("--benchmark_filter") && arg.find("startup") == std::string_view::npos;
  });
  const std::string xDisplay = qEnvironmentVariable("VELMARO_BENCH_DISPLAY").toStdString();
  StartupPair offscreen, underX;
  if (!filtered) {
    // Offscreen on the screens bench/run gives, where it gives them.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const std::string offscreenPlatform = platform.startsWith("offscreen") ? platform.toStdString() : "offscreen";
    offscreen = measureStartup(VELMARO_GAME, VELMARO_PLAIN_WINDOW, offscreenPlatform, "", kStartupPairs);
    if (!xDisplay.empty()) underX = measureStartup(VELMARO_GAME, VELMARO_PLAIN_WINDOW, "xcb", xDisplay, kStartupPairs);
  }

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // The benchmark's own table goes to stderr; stdout holds only the figures.
  Collector collector;
  collector.SetOutputStream(&std::cerr);
  collector.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&collector);

  auto& f = collector.figures;
  auto ns = [&](const std::string& name) { return f[name].nanoseconds; };
  auto verdict = [](bool ok) { return ok ? "met" : "missed"; };
  bool turnsFast = true, turnsFaster = true, turnsMeasured = false;
  for (const char* variant : {"classic", "giveaway", "crosses"}) {
    const std::string v = variant;
    const double turn = ns("computerTurn/" + v), negamax = ns("negamaxTurn/" + v);
    const double typical = ns("computerTurnTypical/" + v), typicalNegamax = ns("negamaxTypical/" + v);
    const bool fast = turn > 0 && turn < 500, faster = negamax / turn >= 100;
    turnsMeasured = turnsMeasured || turn > 0;
    turnsFast = turnsFast && fast;
    turnsFaster = turnsFaster && faster;
    std::printf(
        "computer's turn, %-8s slowest position %6.1f ns (goal < 500 ns: %s); negamax there %9.1f ns, %.1fx (goal "
        "100x: %s)\n",
        variant, turn, verdict(fast), negamax, negamax / turn, verdict(faster));
    std::printf("computer's turn, %-8s every position   %6.1f ns; negamax there %9.1f ns, %.1fx\n", variant, typical,
                typicalNegamax, typicalNegamax / typical);
  }
  bool startFast = true, startSmall = true;
  auto startup = [&](const char* where, const StartupPair& s) {
    if (!s.measured) {
      std::printf("start-up %s: a run failed, not measured\n", where);
      startFast = startSmall = false;
      return;
    }
    const double firstFrame = s.firstFrameRatio, whole = s.wholeRatio;
    const double extraKb = s.game.peakKb - s.plain.peakKb;
    const bool fast = firstFrame <= 1.05 && whole <= 1.05, small = extraKb <= 1024;
    startFast = startFast && fast;
    startSmall = startSmall && small;
    std::printf("start-up %s to first frame %.2f ms; plain Qt window %.2f ms; pair by pair %.3fx (goal 1.05x: %s)\n",
                where, s.game.firstFrameMs, s.plain.firstFrameMs, firstFrame, verdict(firstFrame <= 1.05));
    std::printf("start-up %s whole process %.2f ms; plain Qt window %.2f ms; pair by pair %.3fx (goal 1.05x: %s)\n",
                where, s.game.wholeMs, s.plain.wholeMs, whole, verdict(whole <= 1.05));
    std::printf("start-up %s peak RSS %.0f kB; plain Qt window %.0f kB, %+.0f kB (goal +1024 kB: %s)\n", where,
                s.game.peakKb, s.plain.peakKb, extraKb, verdict(small));
  };
  if (filtered) {
    std::printf("start-up: not measured in a filtered run\n");
  } else {
    startup("offscreen", offscreen);
    if (!xDisplay.empty())
      startup("under Xvfb", underX);
    else
      std::printf("start-up under Xvfb: no X server given (VELMARO_BENCH_DISPLAY), not measured\n");
  }
  const double click = ns("clickToFrame/1/manual_time"), denseClick = ns("clickToFrame/3/manual_time");
  const bool clickFast = click > 0 && click < 1e6 && denseClick > 0 && denseClick < 1e6;
  const bool denseKeepsUp = click > 0 && denseClick > 0 && denseClick <= 6 * click;
  const char* clickVerdict = click > 0 ? verdict(clickFast && denseKeepsUp) : "not measured";
  std::printf("click to repainted frame %.1f us; at 3x %.1f us, %.2fx (goal < 1000 us: %s; at 3x within 6x: %s)\n",
              click / 1e3, denseClick / 1e3, denseClick / click, verdict(clickFast), verdict(denseKeepsUp));
  const double whole = ns("clickToWholeFrame/1/manual_time"), denseWhole = ns("clickToWholeFrame/3/manual_time");
  std::printf("click to the whole window repainted %.1f us; at 3x %.1f us, %.2fx\n", whole / 1e3, denseWhole / 1e3,
              denseWhole / whole);
  const double bomb = ns("refuseRunLengthBomb");
  const char* bombVerdict = bomb > 0 ? verdict(bomb < 5e6) : "not measured";
  std::printf("run-length bomb of 20 MB refused in %.1f us (goal < 5 ms: %s)\n", bomb / 1e3, bombVerdict);
  std::printf(
      "summary: turn under 500 ns %s, 100x negamax %s, start-up 1.05x %s, start-up memory +1 MiB %s, click under 1 ms "
      "and at 3x within 6x %s, bomb refused under 5 ms %s\n",
      turnsMeasured ? verdict(turnsFast) : "not measured", turnsMeasured ? verdict(turnsFaster) : "not measured",
      filtered ? "not measured" : verdict(startFast), filtered ? "not measured" : verdict(startSmall), clickVerdict,
      bombVerdict);
  benchmark::Shutdown();
  return 0;
}

// Runs every benchmark, then prints the figures side by side, one line each,
// and a summary line against the goals.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace {

class Collector final : public benchmark::ConsoleReporter {
 public:
  struct Figure {
    double nanoseconds = 0;  // per iteration
    double peakKb = 0;
  };
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // Repeated benchmarks are known by their name without the options, and
      // by their median.
      std::string name = run.benchmark_name();
      if (run.run_type == Run::RT_Aggregate) name = name.substr(0, name.find("/min_time"));
      Figure& f = figures[name];
      f.nanoseconds = run.GetAdjustedRealTime() * multiplier(run.time_unit);
      const auto peak = run.counters.find("peak_rss_kB");
      if (peak != run.counters.end()) f.peakKb = peak->second;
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
  bool turnsFast = true, turnsFaster = true;
  for (const char* variant : {"classic", "giveaway", "crosses"}) {
    const std::string v = variant;
    const double turn = ns("computerTurn/" + v), negamax = ns("negamaxTurn/" + v);
    const double typical = ns("computerTurnTypical/" + v), typicalNegamax = ns("negamaxTypical/" + v);
    const bool fast = turn > 0 && turn < 1000, faster = negamax / turn >= 100;
    turnsFast = turnsFast && fast;
    turnsFaster = turnsFaster && faster;
    std::printf("computer's turn, %-8s slowest position %6.1f ns (goal < 1000 ns: %s); negamax there %9.1f ns, %.1fx (goal 100x: %s)\n",
                variant, turn, verdict(fast), negamax, negamax / turn, verdict(faster));
    std::printf("computer's turn, %-8s every position   %6.1f ns; negamax there %9.1f ns, %.1fx\n", variant, typical,
                typicalNegamax, typicalNegamax / typical);
  }
  const auto& game = f["startup/game_window"];
  const auto& bare = f["startup/bare_widget"];
  const auto& button = f["startup/bare_widget_with_button"];
  const bool startFast = game.nanoseconds > 0 && game.nanoseconds <= 1.2 * bare.nanoseconds;
  const bool startSmall = game.peakKb > 0 && game.peakKb - bare.peakKb <= 5 * 1024;
  std::printf("start-up to first frame %.2f ms; bare QWidget %.2f ms, %.2fx (goal 1.2x: %s); peak RSS +%.0f kB (goal +5120 kB: %s)\n",
              game.nanoseconds / 1e6, bare.nanoseconds / 1e6, game.nanoseconds / bare.nanoseconds, verdict(startFast),
              game.peakKb - bare.peakKb, verdict(startSmall));
  std::printf("start-up to first frame against a bare QWidget with one push button %.2f ms, %.2fx; peak RSS +%.0f kB\n",
              button.nanoseconds / 1e6, game.nanoseconds / button.nanoseconds, game.peakKb - button.peakKb);
  const double click = ns("clickToFrame/manual_time");
  const bool clickFast = click > 0 && click < 1e6;
  std::printf("click to repainted frame %.1f us (goal < 1000 us: %s)\n", click / 1e3, verdict(clickFast));
  std::printf("summary: turn under 1 us %s, 100x negamax %s, start-up 1.2x %s, start-up memory %s, click under 1 ms %s\n",
              verdict(turnsFast), verdict(turnsFaster), verdict(startFast), verdict(startSmall), verdict(clickFast));
  benchmark::Shutdown();
  return 0;
}

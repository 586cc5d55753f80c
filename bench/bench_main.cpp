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
      Figure& f = figures[run.benchmark_name()];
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
  bool met = true;
  for (const char* variant : {"classic", "giveaway", "crosses"}) {
    const double turn = f["computerTurn/" + std::string(variant)].nanoseconds;
    const double negamax = f["negamaxTurn/" + std::string(variant)].nanoseconds;
    const bool ok = turn > 0 && turn < 1000 && negamax / turn >= 100;
    met = met && ok;
    std::printf("computer's turn, %-8s slowest position %6.1f ns   negamax there %10.1f ns   %6.1fx faster   goal < 1000 ns and >= 100x: %s\n",
                variant, turn, negamax, negamax / turn, ok ? "met" : "MISSED");
    const double typical = f["computerTurnTypical/" + std::string(variant)].nanoseconds;
    const double typicalNegamax = f["negamaxTypical/" + std::string(variant)].nanoseconds;
    std::printf("computer's turn, %-8s every position   %6.1f ns   negamax there %10.1f ns   %6.0fx faster\n", variant,
                typical, typicalNegamax, typicalNegamax / typical);
  }
  const auto& game = f["startup/game_window/min_time:2.000/real_time"];
  const auto& bare = f["startup/bare_widget/min_time:2.000/real_time"];
  const auto& button = f["startup/bare_widget_with_button/min_time:2.000/real_time"];
  const bool startOk = game.nanoseconds > 0 && game.nanoseconds <= 1.2 * bare.nanoseconds &&
                       game.peakKb - bare.peakKb <= 5 * 1024;
  met = met && startOk;
  std::printf("start-up to first frame    %8.2f ms   bare QWidget %6.2f ms   %5.2fx   peak RSS +%.0f kB   goal <= 1.2x and <= +5120 kB: %s\n",
              game.nanoseconds / 1e6, bare.nanoseconds / 1e6, game.nanoseconds / bare.nanoseconds,
              game.peakKb - bare.peakKb, startOk ? "met" : "MISSED");
  const double click = f["clickToFrame/manual_time"].nanoseconds;
  const bool clickOk = click > 0 && click < 1e6;
  met = met && clickOk;
  std::printf("start-up, against a bare QWidget with one push button   %6.2f ms   %5.2fx   peak RSS +%.0f kB\n",
              button.nanoseconds / 1e6, game.nanoseconds / button.nanoseconds, game.peakKb - button.peakKb);
  std::printf("click to repainted frame   %8.1f us   goal < 1000 us: %s\n", click / 1e3, clickOk ? "met" : "MISSED");
  std::printf("summary: %s\n", met ? "every goal met" : "some goals missed");
  benchmark::Shutdown();
  return 0;
}

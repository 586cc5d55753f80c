// The computer's turn in each variant, on the position where it takes
// longest and on every position in turn, with a platform that draws nothing
// and the real random source (re-seeds included). Side by side, a plain
// negamax player choosing a move on the same positions.

#include <benchmark/benchmark.h>

#include <string>

#include "negamax.h"
#include "turn_positions.h"

namespace velmaro::bench {
namespace {

Rules rulesOf(int mode) { return mode == 1 ? Rules::kClassic : mode == 2 ? Rules::kGiveaway : Rules::kCrosses; }
int markOf(int mode) { return mode == 3 ? 1 : 2; }

void computerTurn(benchmark::State& state, int mode) {
  const Position& p = slowestPosition(mode);
  Game game;
  for (auto _ : state) {
    game.turn(mode, p);
    benchmark::DoNotOptimize(game.form.board);
    benchmark::DoNotOptimize(game.form.pboard);
  }
  std::string cells;
  for (int v : p.cells) cells += static_cast<char>('0' + v);
  state.SetLabel("position " + cells);
}

void negamaxTurn(benchmark::State& state, int mode) {
  const Position& p = slowestPosition(mode);
  for (auto _ : state) benchmark::DoNotOptimize(negamaxMove(p.cells, markOf(mode), rulesOf(mode)));
}

void computerTurnTypical(benchmark::State& state, int mode) {
  const std::vector<Position>& all = everyPosition(mode);
  Game game;
  std::size_t i = 0;
  for (auto _ : state) {
    game.turn(mode, all[i++ % all.size()]);
    benchmark::DoNotOptimize(game.form.board);
    benchmark::DoNotOptimize(game.form.pboard);
  }
  state.SetLabel(std::to_string(all.size()) + " positions");
}

void negamaxTypical(benchmark::State& state, int mode) {
  const std::vector<Position>& all = everyPosition(mode);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(negamaxMove(all[i++ % all.size()].cells, markOf(mode), rulesOf(mode)));
}

// The median of seven repetitions, so that a burst of load on the machine
// does not make the figure.
BENCHMARK_CAPTURE(computerTurn, classic, 1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(negamaxTurn, classic, 1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(computerTurn, giveaway, 2)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(negamaxTurn, giveaway, 2)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(computerTurn, crosses, 3)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(negamaxTurn, crosses, 3)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(computerTurnTypical, classic, 1);
BENCHMARK_CAPTURE(negamaxTypical, classic, 1);
BENCHMARK_CAPTURE(computerTurnTypical, giveaway, 2);
BENCHMARK_CAPTURE(negamaxTypical, giveaway, 2);
BENCHMARK_CAPTURE(computerTurnTypical, crosses, 3);
BENCHMARK_CAPTURE(negamaxTypical, crosses, 3);

}  // namespace
}  // namespace velmaro::bench

// The computer's turn in each variant, on the position where it takes
// longest and on every position in turn, with a platform that draws nothing
// and the real random source (re-seeds included). Side by side, a plain
// negamax player choosing a move on the same positions.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "kit/seeded_random.h"
#include "app/main_window.h"
#include "app/null_window.h"
#include "negamax.h"

namespace velmaro::bench {
namespace {

struct Position {
  std::array<int, 9> cells;
  int opener;
};

bool hasLine(const std::array<int, 9>& c) {
  for (const Line& l : kLines)
    if (c[l[0] - 1] != 0 && c[l[0] - 1] == c[l[1] - 1] && c[l[1] - 1] == c[l[2] - 1]) return true;
  return false;
}

// Every position with the computer to move, an empty cell and no line on the
// board, with the opener its number of marks implies.
const std::vector<Position>& everyPosition(int mode) {
  static std::map<int, std::vector<Position>> cache;
  std::vector<Position>& all = cache[mode];
  if (!all.empty()) return all;
  for (int code = 0; code < 19683; ++code) {
    std::array<int, 9> c{};
    int n = code, crosses = 0, noughts = 0;
    for (int i = 0; i < 9; ++i, n /= 3) {
      c[i] = n % 3;
      crosses += c[i] == 1;
      noughts += c[i] == 2;
    }
    if ((mode == 3 && noughts > 0) || crosses == 0 || crosses + noughts == 9 || hasLine(c)) continue;
    if (mode == 3) all.push_back({c, crosses % 2 == 0 ? 1 : 2});
    else if (crosses == noughts) all.push_back({c, 1});
    else if (crosses == noughts + 1) all.push_back({c, 2});
  }
  return all;
}

// A game on a window that draws nothing.
struct Game {
  SeededRandom chance;
  NullWindow window;
  TForm1 form{window, chance};
  Game() { form.FormCreate(); }

  void turn(int mode, const Position& p) {
    form.mode = static_cast<std::uint8_t>(mode);
    form.opener = static_cast<std::uint8_t>(p.opener);
    for (int k = 1; k <= 9; ++k) {
      form.board[k] = static_cast<std::uint8_t>(p.cells[k - 1]);
      form.pboard[k] = p.cells[k - 1];
    }
    form.result = 0;
    switch (mode) {
      case 1: form.krescomp(); break;
      case 2: form.podd2(); break;
      default: form.bpodd2(); break;
    }
    benchmark::DoNotOptimize(form.board);
    benchmark::DoNotOptimize(form.pboard);
  }
};

// The position on which the turn takes longest: each position's fastest of
// a few runs, the slowest of those. Found once per variant.
const Position& slowestPosition(int mode) {
  static std::map<int, Position> cache;
  if (auto it = cache.find(mode); it != cache.end()) return it->second;
  Game game;
  Position slowest{};
  auto longest = std::chrono::steady_clock::duration::zero();
  for (const Position& p : everyPosition(mode)) {
    auto fastest = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 15; ++run) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < 8; ++i) game.turn(mode, p);
      fastest = std::min(fastest, std::chrono::steady_clock::now() - start);
    }
    if (fastest > longest) {
      longest = fastest;
      slowest = p;
    }
  }
  return cache[mode] = slowest;
}

Rules rulesOf(int mode) { return mode == 1 ? Rules::kClassic : mode == 2 ? Rules::kGiveaway : Rules::kCrosses; }
int markOf(int mode) { return mode == 3 ? 1 : 2; }

void computerTurn(benchmark::State& state, int mode) {
  const Position& p = slowestPosition(mode);
  Game game;
  for (auto _ : state) game.turn(mode, p);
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
  for (auto _ : state) game.turn(mode, all[i++ % all.size()]);
  state.SetLabel(std::to_string(all.size()) + " positions");
}

void negamaxTypical(benchmark::State& state, int mode) {
  const std::vector<Position>& all = everyPosition(mode);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(negamaxMove(all[i++ % all.size()].cells, markOf(mode), rulesOf(mode)));
}

BENCHMARK_CAPTURE(computerTurn, classic, 1);
BENCHMARK_CAPTURE(negamaxTurn, classic, 1);
BENCHMARK_CAPTURE(computerTurn, giveaway, 2);
BENCHMARK_CAPTURE(negamaxTurn, giveaway, 2);
BENCHMARK_CAPTURE(computerTurn, crosses, 3);
BENCHMARK_CAPTURE(negamaxTurn, crosses, 3);
BENCHMARK_CAPTURE(computerTurnTypical, classic, 1);
BENCHMARK_CAPTURE(negamaxTypical, classic, 1);
BENCHMARK_CAPTURE(computerTurnTypical, giveaway, 2);
BENCHMARK_CAPTURE(negamaxTypical, giveaway, 2);
BENCHMARK_CAPTURE(computerTurnTypical, crosses, 3);
BENCHMARK_CAPTURE(negamaxTypical, crosses, 3);

}  // namespace
}  // namespace velmaro::bench

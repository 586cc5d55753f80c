// velmaro-turn-times: the computer's slowest turn in each variant, in
// nanoseconds, and its position, one line each, on whatever platform it was built for (Linux,
// Windows under Wine, WebAssembly under node), so that bench/run can set the
// platforms side by side. Each figure is the median of 15 runs of 20,000
// turns on the variant's slowest position.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "turn_positions.h"

int main() {
  using namespace velmaro::bench;
  constexpr int kRuns = 15, kTurns = 20000;
  for (int mode : {1, 2, 3}) {
    const Position& p = slowestPosition(mode);
    Game game;
    std::vector<double> ns;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kTurns; ++i) game.turn(mode, p);
      ns.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kTurns);
    }
    std::nth_element(ns.begin(), ns.begin() + kRuns / 2, ns.end());
    char cells[10] = {};
    for (int k = 0; k < 9; ++k) cells[k] = static_cast<char>('0' + p.cells[static_cast<std::size_t>(k)]);
    std::printf("%s %.1f %s\n", mode == 1 ? "classic" : mode == 2 ? "giveaway" : "crosses", ns[kRuns / 2], cells);
  }
  return 0;
}

#pragma once
// The positions the computer's turn is measured on, and a game that plays
// one turn on any of them with a platform that draws nothing and the real
// random source (re-seeds included). Shared by the benchmarks and by
// velmaro-turn-times, which runs on every platform.

#include <array>
#include <vector>

#include "app/main_window.h"
#include "app/null_window.h"
#include "kit/seeded_random.h"

namespace velmaro::bench {

struct Position {
  std::array<int, 9> cells;  // k = 1..9 at [k - 1]: 0 empty, 1 cross, 2 nought
  int opener;
};

// Every position with the computer to move in `mode`, an empty cell and no
// line on the board, with the opener its number of marks implies.
const std::vector<Position>& everyPosition(int mode);

// A game on a window that draws nothing.
struct Game {
  SeededRandom chance;
  NullWindow window;
  TForm1 form{window, chance};
  Game() { form.FormCreate(); }

  // The computer's turn of `mode` on `p`.
  void turn(int mode, const Position& p);
};

// The position on which the turn takes longest: each position's fastest of
// a few runs, the slowest of those. Found once per variant.
const Position& slowestPosition(int mode);

}  // namespace velmaro::bench

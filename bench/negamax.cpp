#include "negamax.h"

#include "board/cells.h"

namespace velmaro::bench {
namespace {

bool completes(const std::array<int, 9>& c, int k, int value) {
  for (const Line& line : kLines) {
    if (line[0] != k && line[1] != k && line[2] != k) continue;
    if (c[line[0] - 1] == value && c[line[1] - 1] == value && c[line[2] - 1] == value) return true;
  }
  return false;
}

// The value of the position for the side to move: +1 win, 0 draw, -1 loss.
int negamax(std::array<int, 9>& c, int side, Rules rules, int* bestMove) {
  int best = -2;
  bool any = false;
  for (int k = 1; k <= 9; ++k) {
    if (c[k - 1] != 0) continue;
    any = true;
    c[k - 1] = side;
    int score;
    if (completes(c, k, side)) {
      score = rules == Rules::kClassic ? 1 : -1;
    } else {
      const int other = rules == Rules::kCrosses ? side : 3 - side;
      score = -negamax(c, other, rules, nullptr);
    }
    c[k - 1] = 0;
    if (score > best) {
      best = score;
      if (bestMove) *bestMove = k;
    }
  }
  return any ? best : 0;
}

}  // namespace

int negamaxMove(std::array<int, 9> cells, int side, Rules rules) {
  int move = 0;
  negamax(cells, side, rules, &move);
  return move;
}

}  // namespace velmaro::bench

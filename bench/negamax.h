#pragma once
// The reference a typical program of this kind would use: a plain negamax
// search of the whole game tree, choosing the best move for the side to
// move. Written here only to measure the game's own computer against.

#include <array>

namespace velmaro::bench {

enum class Rules { kClassic, kGiveaway, kCrosses };

// Cells k = 1..9 at [k - 1]: 0 empty, 1 cross, 2 nought. `side` is the mark
// the mover places (always 1 in the crosses giveaway). Returns the cell k.
int negamaxMove(std::array<int, 9> cells, int side, Rules rules);

}  // namespace velmaro::bench

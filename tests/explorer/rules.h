#pragma once
// The rules every computer turn keeps, and the promises the game makes about
// play, checked on one move: the position before it, the cell pressed (0 for
// the pass) and the position after it.

#include <string>
#include <vector>

#include "explorer/explorer.h"

namespace velmaro::explore {

// Broken rules of a turn: more than one mark, a mark on a taken cell, a
// screen that does not show the board, a message that does not follow the
// result or a result that does not follow the board.
std::vector<std::string> turnFaults(Variant variant, const Position& from, int k, const Position& to);

// Counterexamples to what play promises: giveaway and crosses-giveaway book
// moves never complete a line; in the giveaway the computer never completes
// a line of noughts and its random move never places a nought, and Book B
// entry 24's second alternative fits no position; a crosses-giveaway board
// with seven crosses holds a line; a classic book or fallback nought never
// completes a line.
std::vector<std::string> brokenPromises(Variant variant, const Position& from, int k, const Outcome& to);

// The cells after the player's cross at k (k = 0: none).
IntBoard withCross(const Position& p, int k);
// Whether a line holds three of `value`.
bool lineOf(const IntBoard& cells, int value);
// The cells as nine digits, k = 1..9.
std::string text(const IntBoard& cells);

}  // namespace velmaro::explore

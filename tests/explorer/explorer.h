#pragma once
// Every reachable game. From a position, every move of the player and every
// distinct behaviour of the computer's random draws is followed, with the
// probability of each outcome. A draw matters only through the side of its
// threshold it falls on, so each draw takes one value per side (and the
// threshold itself); draws that only decide among book alternatives that do
// not fit lead to the same next entry, and the walk is merged there.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "explorer/fraction.h"
#include "replay/replay.h"

namespace velmaro::explore {

struct Position {
  GameState state;
  RecordingWindow window;
};

// What the game state and the screen say, without the working state that no
// later move reads before writing it.
std::string keyOf(const Position& p);

// How a computer's turn went.
struct Facts {
  bool randomMove = false;  // the random move drew its numbers
};

// A probability as an exact fraction: the thresholds are short decimals.
using Exact = Fraction;

struct Outcome {
  Position position;
  double probability = 0;  // 0 for outcomes that need a draw exactly on a threshold
  Facts facts;
  Exact exact;  // the same probability, exactly
  // The ways to this outcome with n draws exactly on a threshold have
  // probability 0; atThresholds[n - 1] sums the products of their other
  // draws' interval lengths. They show which way each comparison goes.
  std::vector<Exact> atThresholds;
};

enum class Variant { kClassic = 1, kGiveaway = 2, kCrosses = 3 };
inline constexpr Variant kVariants[] = {Variant::kClassic, Variant::kGiveaway, Variant::kCrosses};

// "Classic", "Giveaway" or "Crosses", as the variant is named in code.
inline std::string nameOf(Variant v) {
  return v == Variant::kClassic ? "Classic" : v == Variant::kGiveaway ? "Giveaway" : "Crosses";
}

// The start of a new game of `variant`, after the window opened.
Position newGame(Variant variant);

// Every distinct outcome of the pass button, or of a press on cell k, from
// `from`. Outcomes are distinct positions; their probabilities add to 1.
std::vector<Outcome> afterPass(const Position& from);
std::vector<Outcome> afterClick(const Position& from, int k);

// The board the variant plays on.
IntBoard cellsOf(const Position& p);

// Visits every position reachable from a new game of `variant`, by the pass
// or the player's first move and then any sequence of moves on empty cells,
// each once. `visit(from, k, outcomes)` sees every move (k = 0 is the pass).
void forEachMove(Variant variant,
                 const std::function<void(const Position& from, int k, const std::vector<Outcome>&)>& visit);

}  // namespace velmaro::explore

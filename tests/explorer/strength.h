#pragma once
// How strong the computer is. For each variant and opening, from every game
// the explorer finds, with the exact probabilities of the computer's random
// choices: whether a perfect player can force a win (whatever the computer
// draws), the best chance of winning a perfect player has, and the chances
// of a win, a loss and a tie for a player who picks uniformly among the
// empty cells. A game ends with its first message.

#include <string>
#include <vector>

#include "explorer/explorer.h"

namespace velmaro::explore {

struct Strength {
  bool forcedWin = false;
  Exact bestWin = 0;                 // a perfect player's chance of winning
  Exact win = 0, loss = 0, tie = 0;  // a uniformly random player's chances
};

struct StrengthRow {
  std::string variant, opening;
  Strength strength;
};

// Both openings of every variant, in the order of the README's table.
std::vector<StrengthRow> strengthTable();

// The table in Markdown, every chance to four places or as an exact fraction.
std::string strengthMarkdown(const std::vector<StrengthRow>& rows, bool exact);

}  // namespace velmaro::explore

// velmaro-strength: how strong the computer is. For each variant and
// opening, from every game the explorer finds, with the exact probabilities
// of the computer's random choices: whether a perfect player can force a win
// (whatever the computer draws), the best chance of winning a perfect player
// has, and the chances of a win, a loss and a tie for a player who picks
// uniformly among the empty cells. A game ends with its first message.

#include <cstdio>
#include <string>
#include <unordered_map>

#include "explorer/explorer.h"

namespace velmaro::explore {
namespace {

struct Value {
  bool forcedWin = false;
  double bestWin = 0;                      // a perfect player's chance of winning
  double win = 0, loss = 0, tie = 0;       // a uniformly random player's chances
};

class Strength {
 public:
  Value of(const Position& p) {
    const std::string& label = p.window.label();
    if (!label.empty()) {
      Value v;
      if (label == kYouWin) v.forcedWin = true, v.bestWin = 1, v.win = 1;
      else if (label == kYouLost) v.loss = 1;
      else v.tie = 1;
      return v;
    }
    const std::string key = keyOf(p);
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    Value v;
    int moves = 0;
    const auto cells = cellsOf(p);
    for (int k = 1; k <= 9; ++k) {
      if (cells[k] != kEmpty) continue;
      ++moves;
      const Value m = expected(afterClick(p, k));
      v.forcedWin = v.forcedWin || m.forcedWin;
      v.bestWin = std::max(v.bestWin, m.bestWin);
      v.win += m.win;
      v.loss += m.loss;
      v.tie += m.tie;
    }
    if (moves > 0) v.win /= moves, v.loss /= moves, v.tie /= moves;
    return memo_[key] = v;
  }

  // Over the computer's outcomes: chances weighted by probability; a forced
  // win must hold in every outcome that can happen.
  Value expected(const std::vector<Outcome>& outcomes) {
    Value v;
    v.forcedWin = true;
    for (const Outcome& o : outcomes) {
      if (o.probability <= 0) continue;
      const Value n = of(o.position);
      v.forcedWin = v.forcedWin && n.forcedWin;
      v.bestWin += o.probability * n.bestWin;
      v.win += o.probability * n.win;
      v.loss += o.probability * n.loss;
      v.tie += o.probability * n.tie;
    }
    return v;
  }

 private:
  std::unordered_map<std::string, Value> memo_;
};

}  // namespace
}  // namespace velmaro::explore

int main() {
  using namespace velmaro::explore;
  std::printf("| Variant | Opening | Perfect player forces a win | Perfect player's best chance | Random player: win | loss | tie |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  const struct {
    Variant variant;
    const char* name;
  } variants[] = {{Variant::kClassic, "Крестики-нолики"}, {Variant::kGiveaway, "Поддавки"},
                  {Variant::kCrosses, "Крестики поддавки"}};
  for (const auto& v : variants) {
    Strength strength;  // one table of positions for each variant
    const Position start = newGame(v.variant);
    const Value playerOpens = strength.of(start);
    const Value computerOpens = strength.expected(afterPass(start));
    for (const auto& [opening, value] : {std::pair{"the player", playerOpens}, std::pair{"the computer (Пасс)", computerOpens}})
      std::printf("| %s | %s | %s | %.4f | %.4f | %.4f | %.4f |\n", v.name, opening, value.forcedWin ? "yes" : "no",
                  value.bestWin, value.win, value.loss, value.tie);
  }
  return 0;
}

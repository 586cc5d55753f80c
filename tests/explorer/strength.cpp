#include "explorer/strength.h"

#include <cstdio>
#include <unordered_map>

namespace velmaro::explore {
namespace {

class StrengthOf {
 public:
  Strength of(const Position& p) {
    const std::string& label = p.window.label();
    if (!label.empty()) {
      Strength v;
      if (label == kYouWin)
        v.forcedWin = true, v.bestWin = 1, v.win = 1;
      else if (label == kYouLost)
        v.loss = 1;
      else
        v.tie = 1;
      return v;
    }
    const std::string key = keyOf(p);
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    Strength v;
    int moves = 0;
    const auto cells = cellsOf(p);
    for (int k = 1; k <= 9; ++k) {
      if (cells[k] != kEmpty) continue;
      ++moves;
      const Strength m = expected(afterClick(p, k));
      v.forcedWin = v.forcedWin || m.forcedWin;
      if (m.bestWin > v.bestWin) v.bestWin = m.bestWin;
      v.win += m.win;
      v.loss += m.loss;
      v.tie += m.tie;
    }
    if (moves > 0) v.win /= moves, v.loss /= moves, v.tie /= moves;
    return memo_[key] = v;
  }

  // Over the computer's outcomes: chances weighted by probability; a forced
  // win must hold in every outcome that can happen.
  Strength expected(const std::vector<Outcome>& outcomes) {
    Strength v;
    v.forcedWin = true;
    for (const Outcome& o : outcomes) {
      if (o.exact == 0) continue;
      const Strength n = of(o.position);
      v.forcedWin = v.forcedWin && n.forcedWin;
      v.bestWin += o.exact * n.bestWin;
      v.win += o.exact * n.win;
      v.loss += o.exact * n.loss;
      v.tie += o.exact * n.tie;
    }
    return v;
  }

 private:
  std::unordered_map<std::string, Strength> memo_;
};

std::string chance(const Exact& p, bool exact) {
  if (exact) return p.text();
  char text[16];
  std::snprintf(text, sizeof text, "%.4f", p.toDouble());
  return text;
}

}  // namespace

std::vector<StrengthRow> strengthTable() {
  const struct {
    Variant variant;
    const char* name;
  } variants[] = {{Variant::kClassic, "Крестики-нолики"},
                  {Variant::kGiveaway, "Поддавки"},
                  {Variant::kCrosses, "Крестики поддавки"}};
  std::vector<StrengthRow> rows;
  for (const auto& v : variants) {
    StrengthOf strength;
    const Position start = newGame(v.variant);
    rows.push_back({v.name, "the player", strength.of(start)});
    rows.push_back({v.name, "the computer (Пасс)", strength.expected(afterPass(start))});
  }
  return rows;
}

std::string strengthMarkdown(const std::vector<StrengthRow>& rows, bool exact) {
  std::string out =
      "| Variant | Opening | Perfect player forces a win | Perfect player's best chance | Random player: win | loss | "
      "tie |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const StrengthRow& r : rows) {
    const Strength& s = r.strength;
    out += "| " + r.variant + " | " + r.opening + " | " + (s.forcedWin ? "yes" : "no") + " | " +
           chance(s.bestWin, exact) + " | " + chance(s.win, exact) + " | " + chance(s.loss, exact) + " | " +
           chance(s.tie, exact) + " |\n";
  }
  return out;
}

}  // namespace velmaro::explore

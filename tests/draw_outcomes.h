#pragma once
// Every way the random draws of a run can fall, with its probability.
//
// The game compares each draw with one of a few thresholds, so [0, 1) is cut
// at all of them; a draw from the middle of a piece stands for the whole
// piece and weighs as much as the piece is long. A run is replayed from the
// start for every sequence of pieces, extended one draw at a time whenever
// the run asks for more draws than it was given.

#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmaro::testing {

using Outcomes = std::map<std::string, double>;

inline constexpr double kDrawCuts[] = {0.0, 0.3, 0.33, 0.38, 0.5, 0.67, 1.0};
inline constexpr int kDrawPieces = static_cast<int>(std::size(kDrawCuts)) - 1;

constexpr double pieceMiddle(int i) { return (kDrawCuts[i] + kDrawCuts[i + 1]) / 2; }

// `run(draws)` plays with exactly these draws and returns its outcome, or
// nothing when it needed another draw.
template <class Run>
Outcomes drawOutcomes(Run run) {
  Outcomes outcomes;
  std::vector<std::pair<std::vector<double>, double>> open{{{}, 1.0}};
  while (!open.empty()) {
    auto [draws, weight] = std::move(open.back());
    open.pop_back();
    if (std::optional<std::string> outcome = run(draws)) {
      outcomes[*outcome] += weight;
      continue;
    }
    for (int i = 0; i < kDrawPieces; ++i) {
      std::vector<double> longer = draws;
      longer.push_back(pieceMiddle(i));
      open.emplace_back(std::move(longer), weight * (kDrawCuts[i + 1] - kDrawCuts[i]));
    }
  }
  return outcomes;
}

// Whether two sets of outcomes name the same outcomes with the same
// probabilities, up to rounding.
inline bool sameOutcomes(const Outcomes& a, const Outcomes& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
    if (ia->first != ib->first || std::abs(ia->second - ib->second) > 1e-9) return false;
  return true;
}

inline std::string describe(const Outcomes& outcomes) {
  std::string text;
  for (const auto& [outcome, chance] : outcomes) text += outcome + ": " + std::to_string(chance) + "\n";
  return text;
}

}  // namespace velmaro::testing

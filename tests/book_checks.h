#pragma once
// Checks that every pattern book must pass, whatever its game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "book_entry.h"
#include "patterns/book.h"

namespace velmaro::testing {

inline int countDigit(const Alternative& alt, char digit) {
  int n = 0;
  for (const PatternRow& row : alt.rows)
    for (char c : row) n += c == digit;
  return n;
}

// Every way the draws of an entry can fall: for each draw, a value just
// below, at and just above each threshold any alternative compares it with.
// Calls `seen(alternative, draws made, probability of that path)` once per
// distinct path, and checks that exactly one alternative accepts it.
inline void forEachDrawPath(std::span<const Alternative> entry,
                            const std::function<void(const Alternative&, int, double)>& seen) {
  std::vector<double> cuts = {0.0, 1.0};
  for (const Alternative& alt : entry)
    for (int i = 0; i < alt.drawCount; ++i) cuts.push_back(alt.draws[i].threshold);
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  // One value inside each interval between cuts, and each cut itself.
  std::vector<std::pair<double, double>> values;  // value, weight of its interval
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    values.push_back({cuts[i], 0.0});
    values.push_back({(cuts[i] + cuts[i + 1]) / 2, cuts[i + 1] - cuts[i]});
  }
  std::function<void(std::vector<double>&, double)> walk = [&](std::vector<double>& prefix, double weight) {
    std::size_t asked = 0;
    std::vector<double> queue = prefix;
    bool short_ = false;
    const Alternative& chosen = chooseAlternative(entry, [&] {
      if (asked >= queue.size()) {
        short_ = true;
        return 0.0;
      }
      return queue[asked++];
    });
    if (short_) {
      for (const auto& [v, w] : values) {
        prefix.push_back(v);
        walk(prefix, weight * w);
        prefix.pop_back();
      }
      return;
    }
    int accepting = 0;
    for (const Alternative& alt : entry) {
      bool all = alt.drawCount == static_cast<int>(asked);
      for (int i = 0; i < alt.drawCount && all; ++i) all = alt.draws[i].holds(prefix[i]);
      accepting += all;
    }
    EXPECT_EQ(accepting, 1) << "entry " << chosen.entry << ": draws that no or several alternatives accept";
    seen(chosen, static_cast<int>(asked), weight);
  };
  std::vector<double> prefix;
  walk(prefix, 1.0);
}

// The chance of each alternative of `entry` when the entry is reached, from
// every way its draws can fall; checks that each way selects one
// alternative, having drawn exactly the numbers that alternative compares.
inline std::vector<double> alternativeChances(std::span<const Alternative> entry) {
  std::vector<double> chance(entry.size(), 0.0);
  forEachDrawPath(entry, [&](const Alternative& alt, int drawn, double p) {
    EXPECT_EQ(drawn, alt.drawCount) << "entry " << alt.entry << ": draws made";
    chance[static_cast<std::size_t>(&alt - entry.data())] += p;
  });
  return chance;
}

}  // namespace velmaro::testing

// Each book's compiled choice against the scan of its alternatives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "book_entry.h"
#include "classic/classic_books.h"
#include "crosses/crosses_books.h"
#include "giveaway/giveaway_books.h"

namespace velmaro::testing {
namespace {

// The ends of [0, 1), and each threshold of the entry with its neighbours.
std::vector<double> drawValues(std::span<const Alternative> entry) {
  std::vector<double> values = {0.0, std::nextafter(1.0, 0.0)};
  for (const Alternative& alt : entry)
    for (int i = 0; i < alt.drawCount; ++i) {
      const double t = alt.draws[i].threshold;
      values.insert(values.end(), {std::nextafter(t, 0.0), t, std::nextafter(t, 1.0)});
    }
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

struct Choice {
  const Alternative* alt;
  std::vector<double> drawn;
};

template <class Choose>
Choice chooseWith(const std::vector<double>& draws, Choose choose) {
  Choice c{nullptr, {}};
  c.alt = &choose([&] {
    const double u = draws[c.drawn.size()];
    c.drawn.push_back(u);
    return u;
  });
  return c;
}

TEST(ChoiceTree, MakesTheDrawsAndChoosesAsTheScanOfTheAlternatives) {
  for (const Book* book :
       {&kClassicBookA, &kClassicBookB, &kGiveawayBookA, &kGiveawayBookB, &kCrossesBookA, &kCrossesBookB}) {
    for (int e = 1; e <= book->entries(); ++e) {
      const std::span<const Alternative> entry = book->entry(e);
      const std::vector<double> values = drawValues(entry);
      // Every sequence of as many values as the entry's longest choice
      // draws, counted like an odometer.
      int longest = 0;
      for (const Alternative& alt : entry) longest = std::max(longest, alt.drawCount);
      std::vector<std::size_t> digit(static_cast<std::size_t>(longest), 0);
      do {
        std::vector<double> draws;
        for (std::size_t d : digit) draws.push_back(values[d]);
        const Choice scan =
            chooseWith(draws, [&](auto draw) -> const Alternative& { return chooseAlternative(entry, draw); });
        const Choice tree = chooseWith(draws, [&](auto draw) -> const Alternative& {
          return book->alternatives()[static_cast<std::size_t>(book->choose(e, draw))];
        });
        ASSERT_EQ(tree.alt, scan.alt) << "entry " << e;
        ASSERT_EQ(tree.drawn, scan.drawn) << "entry " << e;
        std::size_t i = 0;
        while (i < digit.size() && ++digit[i] == values.size()) digit[i++] = 0;
        if (i == digit.size()) break;
      } while (true);
    }
  }
}

}  // namespace
}  // namespace velmaro::testing

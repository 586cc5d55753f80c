// Every threshold of every book entry, with a draw exactly on it: the
// alternative chosen is the one the comparison's direction gives (a draw of
// 0.3 is "at most 0.3" but not "below 0.3"). Draws before it lead clearly to
// its branch; draws after it, clearly to the alternative expected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book_entry.h"
#include "classic/classic_books.h"
#include "crosses/crosses_books.h"
#include "giveaway/giveaway_books.h"

namespace velmaro {
namespace {

std::string rowsText(const Alternative& alt) {
  std::string s;
  for (const PatternRow& row : alt.rows) s += std::string(row.begin(), row.end()) + ' ';
  s.pop_back();
  return s;
}

struct AtThreshold {
  const Book* book;
  int entry;
  std::vector<double> draws;
  const char* chosen;  // the rows of the alternative, in orientation 1
};

const AtThreshold kCases[] = {
    {&kClassicBookA, 3, {0.3}, "001 020 300"},
    {&kClassicBookA, 10, {0.3, 0.75}, "002 010 300"},
    {&kClassicBookA, 10, {0.65, 0.5}, "002 310 000"},
    {&kClassicBookA, 27, {0.5}, "020 010 003"},
    {&kClassicBookA, 30, {0.5}, "300 102 000"},
    {&kClassicBookA, 36, {0.5}, "021 030 210"},
    {&kClassicBookB, 2, {0.5, 0.25}, "000 010 300"},
    {&kClassicBookB, 2, {0.25, 0.5}, "300 010 000"},
    {&kClassicBookB, 2, {0.75, 0.5}, "000 010 003"},
    {&kClassicBookB, 7, {0.5}, "001 320 100"},
    {&kClassicBookB, 8, {0.5}, "010 320 100"},
    {&kClassicBookB, 9, {0.6}, "310 021 120"},
    {&kClassicBookB, 13, {0.3, 0.25}, "003 001 000"},
    {&kClassicBookB, 13, {0.65, 0.5}, "000 301 000"},
    {&kClassicBookB, 14, {0.5}, "000 021 310"},
    {&kClassicBookB, 16, {0.5}, "013 020 010"},
    {&kClassicBookB, 29, {0.5}, "310 001 020"},
    {&kGiveawayBookB, 1, {0.5, 0.25, 0.25}, "003 010 000"},
    {&kGiveawayBookB, 1, {0.25, 0.5, 0.25}, "000 010 030"},
    {&kGiveawayBookB, 1, {0.25, 0.25, 0.5}, "000 310 000"},
    {&kGiveawayBookB, 1, {0.25, 0.75, 0.5}, "000 013 000"},
    {&kGiveawayBookB, 1, {0.75, 0.5, 0.25}, "000 010 300"},
    {&kGiveawayBookB, 1, {0.75, 0.25, 0.5}, "300 010 000"},
    {&kGiveawayBookB, 1, {0.75, 0.75, 0.5}, "000 010 003"},
    {&kGiveawayBookB, 22, {0.26, 0.25}, "123 010 012"},
    {&kGiveawayBookB, 22, {0.63, 0.5}, "120 013 012"},
    {&kGiveawayBookB, 24, {0.5}, "100 310 012"},
    {&kCrossesBookA, 1, {0.5}, "010 010 300"},
    {&kCrossesBookA, 3, {0.5, 0.25}, "010 031 000"},
    {&kCrossesBookA, 3, {0.25, 0.5, 0.25}, "010 301 000"},
    {&kCrossesBookA, 3, {0.25, 0.75, 0.5}, "010 001 030"},
    {&kCrossesBookA, 3, {0.75, 0.5}, "013 001 000"},
    {&kCrossesBookA, 6, {0.38, 0.25, 0.25, 0.25}, "000 000 300"},
    {&kCrossesBookA, 6, {0.69, 0.5, 0.25, 0.25}, "000 000 030"},
    {&kCrossesBookA, 6, {0.69, 0.25, 0.5, 0.25}, "003 000 000"},
    {&kCrossesBookA, 6, {0.69, 0.25, 0.25, 0.5}, "000 000 003"},
    {&kCrossesBookA, 6, {0.69, 0.25, 0.75, 0.5}, "300 000 000"},
    {&kCrossesBookA, 6, {0.69, 0.75, 0.5, 0.25}, "030 000 000"},
    {&kCrossesBookA, 6, {0.69, 0.75, 0.25, 0.5}, "000 003 000"},
    {&kCrossesBookA, 6, {0.69, 0.75, 0.75, 0.5}, "000 300 000"},
    {&kCrossesBookA, 9, {0.5}, "100 011 130"},
    {&kCrossesBookA, 10, {0.5}, "010 110 301"},
    {&kCrossesBookA, 11, {0.5, 0.25, 0.25}, "010 000 013"},
    {&kCrossesBookA, 11, {0.25, 0.5}, "010 003 010"},
    {&kCrossesBookA, 11, {0.75, 0.5, 0.25}, "013 000 010"},
    {&kCrossesBookA, 11, {0.75, 0.25, 0.5}, "010 000 310"},
    {&kCrossesBookA, 11, {0.75, 0.75, 0.5}, "310 000 010"},
    {&kCrossesBookA, 14, {0.5}, "011 003 110"},
    {&kCrossesBookA, 15, {0.5}, "300 101 011"},
    {&kCrossesBookA, 16, {0.5}, "110 001 103"},
    {&kCrossesBookA, 19, {0.5}, "101 013 010"},
    {&kCrossesBookA, 20, {0.5}, "100 011 310"},
    {&kCrossesBookA, 22, {0.5, 0.25}, "300 010 100"},
    {&kCrossesBookA, 22, {0.25, 0.5}, "000 013 100"},
    {&kCrossesBookA, 22, {0.75, 0.5}, "000 010 103"},
    {&kCrossesBookA, 23, {0.67, 0.25}, "130 000 100"},
    {&kCrossesBookA, 23, {0.335, 0.5}, "100 003 100"},
    {&kCrossesBookA, 23, {0.835, 0.5}, "100 000 130"},
    {&kCrossesBookA, 24, {0.3, 0.25, 0.25}, "031 000 100"},
    {&kCrossesBookA, 24, {0.15, 0.5}, "001 000 103"},
    {&kCrossesBookA, 24, {0.65, 0.5, 0.25}, "001 300 100"},
    {&kCrossesBookA, 24, {0.65, 0.25, 0.5}, "001 000 130"},
    {&kCrossesBookA, 24, {0.65, 0.75, 0.5}, "001 003 100"},
    {&kCrossesBookA, 25, {0.5}, "110 103 001"},
    {&kCrossesBookA, 26, {0.5}, "011 100 031"},
    {&kCrossesBookB, 1, {0.5, 0.25, 0.25}, "003 010 000"},
    {&kCrossesBookB, 1, {0.25, 0.5, 0.25}, "000 010 030"},
    {&kCrossesBookB, 1, {0.25, 0.25, 0.5}, "000 310 000"},
    {&kCrossesBookB, 1, {0.25, 0.75, 0.5}, "000 013 000"},
    {&kCrossesBookB, 1, {0.75, 0.5, 0.25}, "000 010 300"},
    {&kCrossesBookB, 1, {0.75, 0.25, 0.5}, "300 010 000"},
    {&kCrossesBookB, 1, {0.75, 0.75, 0.5}, "000 010 003"},
    {&kCrossesBookB, 4, {0.5}, "300 011 100"},
    {&kCrossesBookB, 5, {0.33, 0.25}, "000 101 013"},
    {&kCrossesBookB, 5, {0.665, 0.5}, "000 101 310"},
    {&kCrossesBookB, 6, {0.5, 0.25}, "101 031 000"},
    {&kCrossesBookB, 6, {0.25, 0.5}, "101 001 030"},
    {&kCrossesBookB, 6, {0.75, 0.5}, "101 001 300"},
    {&kCrossesBookB, 7, {0.3}, "300 101 001"},
    {&kCrossesBookB, 9, {0.67, 0.25}, "000 301 011"},
    {&kCrossesBookB, 9, {0.335, 0.5}, "300 001 011"},
    {&kCrossesBookB, 9, {0.835, 0.5}, "030 001 011"},
    {&kCrossesBookB, 11, {0.5, 0.25}, "031 010 001"},
    {&kCrossesBookB, 11, {0.75, 0.5}, "001 010 031"},
    {&kCrossesBookB, 14, {0.3, 0.15, 0.25}, "000 001 003"},
    {&kCrossesBookB, 14, {0.65, 0.3, 0.25, 0.25}, "000 001 300"},
    {&kCrossesBookB, 14, {0.65, 0.15, 0.5}, "003 001 000"},
    {&kCrossesBookB, 14, {0.65, 0.65, 0.5, 0.25}, "000 001 030"},
    {&kCrossesBookB, 14, {0.65, 0.65, 0.25, 0.5}, "300 001 000"},
    {&kCrossesBookB, 14, {0.65, 0.65, 0.75, 0.5}, "030 001 000"},
    {&kCrossesBookB, 16, {0.5}, "001 301 100"},
    {&kCrossesBookB, 18, {0.5, 0.25, 0.25}, "000 000 031"},
    {&kCrossesBookB, 18, {0.25, 0.5, 0.25}, "300 000 001"},
    {&kCrossesBookB, 18, {0.25, 0.25, 0.5}, "000 300 001"},
    {&kCrossesBookB, 18, {0.25, 0.75, 0.5}, "000 030 001"},
    {&kCrossesBookB, 18, {0.75, 0.5, 0.25}, "000 000 301"},
    {&kCrossesBookB, 18, {0.75, 0.25, 0.5}, "000 003 001"},
    {&kCrossesBookB, 18, {0.75, 0.75, 0.5}, "003 000 001"},
    {&kCrossesBookB, 19, {0.3, 0.25, 0.25}, "301 100 001"},
    {&kCrossesBookB, 19, {0.65, 0.5, 0.25}, "031 100 001"},
    {&kCrossesBookB, 19, {0.65, 0.25, 0.5}, "001 100 301"},
    {&kCrossesBookB, 19, {0.65, 0.75, 0.5}, "001 100 031"},
};

TEST(BookThresholds, ADrawOnTheThresholdGoesTheWayTheComparisonSays) {
  for (const AtThreshold& c : kCases) {
    const char* book = c.book == &kClassicBookA    ? "classic Book A"
                       : c.book == &kClassicBookB  ? "classic Book B"
                       : c.book == &kGiveawayBookB ? "giveaway Book B"
                       : c.book == &kCrossesBookA  ? "crosses Book A"
                                                   : "crosses Book B";
    std::size_t made = 0;
    const Alternative& alt = chooseAlternative(c.book->entry(c.entry),
                                               [&] { return made < c.draws.size() ? c.draws[made++] : (++made, 0.0); });
    std::string draws;
    for (double u : c.draws) draws += std::to_string(u) + " ";
    EXPECT_EQ(rowsText(alt), c.chosen) << book << " entry " << c.entry << ", draws " << draws;
    EXPECT_EQ(made, c.draws.size()) << book << " entry " << c.entry << ", draws " << draws;
  }
}

}  // namespace
}  // namespace velmaro

// The README's strength tables, to four places and exactly, against what
// velmaro-strength computes, cell by cell.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "explorer/strength.h"

namespace velmaro::explore {
namespace {

using Table = std::vector<std::vector<std::string>>;

std::vector<std::string> cellsOfRow(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// Every Markdown table of `text` that starts with the strength table's header.
std::vector<Table> strengthTables(std::istream& text) {
  std::vector<Table> tables;
  bool inTable = false;
  for (std::string line; std::getline(text, line);) {
    if (line.rfind("| Variant | Opening |", 0) == 0) {
      tables.emplace_back();
      inTable = true;
    } else if (inTable && line.rfind("|---", 0) == 0) {
      continue;
    } else if (inTable && line.rfind("|", 0) != 0) {
      inTable = false;
      continue;
    }
    if (inTable) tables.back().push_back(cellsOfRow(line));
  }
  return tables;
}

TEST(StrengthTable, TheReadmeShowsWhatVelmaroStrengthComputes) {
  std::ifstream readme(VELMARO_README);
  ASSERT_TRUE(readme) << VELMARO_README;
  const std::vector<Table> shown = strengthTables(readme);
  ASSERT_EQ(shown.size(), 2u) << "the README shows the table to four places, then exactly";

  const std::vector<StrengthRow> rows = strengthTable();
  for (int exact = 0; exact <= 1; ++exact) {
    std::istringstream computedText(strengthMarkdown(rows, exact == 1));
    const Table computed = strengthTables(computedText).at(0);
    const Table& table = shown[exact];
    ASSERT_EQ(table.size(), computed.size()) << (exact ? "exact table" : "table to four places");
    for (std::size_t r = 0; r < computed.size(); ++r) {
      ASSERT_EQ(table[r].size(), computed[r].size()) << "row " << r;
      for (std::size_t c = 0; c < computed[r].size(); ++c)
        EXPECT_EQ(table[r][c], computed[r][c])
            << (exact ? "exact table" : "table to four places") << ", row " << r << " (" << computed[r][0] << ", "
            << computed[r][1] << "), column '" << computed[0][c]
            << "': if the computer's play changed on purpose, copy the output of build/velmaro-strength"
               " and build/velmaro-strength --exact into README.md";
    }
  }
}

}  // namespace
}  // namespace velmaro::explore

// Plays every script in replays/ through the replay driver. In a script, a
// line "= STATE" is the state line the driver must print at that point, and
// "=> exit N" the status it must end with (0 when left out); every other line
// is fed to the driver as it stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "replay/replay.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> scripts() {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(VELMARO_REPLAYS_DIR))
    if (e.path().extension() == ".replay") found.push_back(e.path());
  std::sort(found.begin(), found.end());
  return found;
}

class ReplayScript : public ::testing::TestWithParam<fs::path> {};

TEST_P(ReplayScript, PrintsTheExpectedStates) {
  std::ifstream file(GetParam());
  std::string input, expected;
  int status = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("=> exit ", 0) == 0)
      status = std::stoi(line.substr(8));
    else if (line.rfind("= ", 0) == 0)
      expected += line.substr(2) + "\n";
    else
      input += line + "\n";
  }
  std::istringstream in(input);
  std::ostringstream out, err;
  EXPECT_EQ(velmaro::runReplay(in, out, err), status) << err.str();
  EXPECT_EQ(out.str(), expected);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayScript, ::testing::ValuesIn(scripts()), [](const auto& info) {
  std::string name = info.param.stem().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace

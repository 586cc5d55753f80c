// What velmaro-replay reads and what it answers to lines it cannot read.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "replay/replay.h"

namespace velmaro {
namespace {

struct Outcome {
  int status;
  std::string out, err;
};

Outcome replay(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = runReplay(in, out, err);
  return {status, out.str(), err.str()};
}

int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(ReplayProtocol, SkipsBlankAndCommentLinesAndIgnoresSurroundingSpace) {
  const Outcome r = replay("\n   # a comment\n\t button1  \r\n\n  paint\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(lines(r.out), 3);
  EXPECT_EQ(r.err, "");
}

TEST(ReplayProtocol, EscQuitsAndOtherKeysChangeNothing) {
  const Outcome r = replay("key 13\nkey 65563\nkey -27\nkey 0027\nbutton1\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(r.out.size() - 5), "quit\n");
  EXPECT_EQ(lines(r.out), 5) << "start, three keys that do nothing, quit; button1 never runs";
}

TEST(ReplayProtocol, PassOnlyWhileEnabledAndPressesAnywhere) {
  const Outcome r = replay("button1\ndraws 0.1\nbutton3\nbutton3\npress -100 -100\npress 100000 5\n"
                           "press 99999999999999999999999 -99999999999999999999999\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("board=000020000 pboard=000000000 label=- pass=off screen=....O.... draws=1"), std::string::npos);
  EXPECT_EQ(lines(r.out), 8);
}

TEST(ReplayProtocol, OutOfDrawsEndsWithStatusThreeAndNoStateLine) {
  const Outcome r = replay("button1\nbutton3\npaint\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(lines(r.out), 2);
  EXPECT_EQ(r.err, "velmaro-replay: out of random draws\n");
}

TEST(ReplayProtocol, RefusesLinesItCannotRead) {
  const struct {
    const char* line;
    const char* reason;
  } bad[] = {
      {"jump", "unknown command 'jump'"},
      {"Paint", "unknown command 'Paint'"},
      {"paint # repaint", "'paint' takes 0 argument(s)"},
      {"press 10", "'press' takes 2 argument(s)"},
      {"press 10 20 30", "'press' takes 2 argument(s)"},
      {"press 1.5 20", "malformed coordinate '1.5'"},
      {"press 1e3 20", "malformed coordinate '1e3'"},
      {"key", "'key' takes 1 argument(s)"},
      {"key esc", "malformed key code 'esc'"},
      {"draws", "'draws' needs at least one number"},
      {"draws 0.5 x", "malformed number 'x'"},
      {"draws 1", "draw '1' is not in [0, 1)"},
      {"draws 0.99999999999999999", "draw '0.99999999999999999' is not in [0, 1)"},
      {"draws -0.1", "draw '-0.1' is not in [0, 1)"},
      {"draws nan", "malformed number 'nan'"},
      {"draws inf", "malformed number 'inf'"},
      {"draws 0x0.8", "malformed number '0x0.8'"},
  };
  for (const auto& b : bad) {
    const Outcome r = replay("paint\n# fine so far\n" + std::string(b.line) + "\npaint\n");
    EXPECT_EQ(r.status, 2) << b.line;
    EXPECT_EQ(r.err, "velmaro-replay: line 3: " + std::string(b.reason) + "\n") << b.line;
    EXPECT_EQ(lines(r.out), 2) << b.line;
  }
}

TEST(ReplayProtocol, ABadDrawsLineQueuesNothing) {
  const Outcome r = replay("button1\ndraws 0.1 2\n");
  EXPECT_EQ(r.status, 2);
  const Outcome ok = replay("button1\ndraws 0.1 0.2 .5 0e0\nbutton3\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
}

}  // namespace
}  // namespace velmaro

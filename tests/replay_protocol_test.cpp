// What velmaro-replay reads and what it answers to lines it cannot read.

#include <gtest/gtest.h>

#include <algorithm>
#include <istream>
#include <sstream>
#include <streambuf>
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
  const Outcome r = replay(
      "button1\ndraws 0.1\nbutton3\nbutton3\npress -100 -100\npress 100000 5\n"
      "press 99999999999999999999999 -99999999999999999999999\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("board=000020000 pboard=000000000 label=- pass=off screen=....O.... draws=1"),
            std::string::npos);
  EXPECT_EQ(lines(r.out), 8);
}

TEST(ReplayProtocol, OutOfDrawsEndsWithStatusThreeAndNoStateLine) {
  const Outcome r = replay("button1\nbutton3\npaint\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(lines(r.out), 2);
  EXPECT_EQ(r.err, "velmaro-replay: out of random draws\n");
}

TEST(ReplayProtocol, RefusesLinesItCannotRead) {
  const std::string digits(4000, '7');
  const std::string quotedDigits = "'" + digits.substr(0, 32) + "'... (4001 bytes)";
  const struct {
    std::string line;
    std::string reason;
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
      {"draws 1e", "malformed number '1e'"},
      {"draws .", "malformed number '.'"},
      {"draws +.e1", "malformed number '+.e1'"},
      // Long tokens: a short prefix is quoted, with the token's length.
      {"press " + digits + "x 5", "malformed coordinate " + quotedDigits},
      {"draws 0." + digits.substr(2) + "x", "malformed number '0." + digits.substr(0, 30) + "'... (4001 bytes)"},
      {"key " + digits + "x", "malformed key code " + quotedDigits},
      {digits + "x", "unknown command " + quotedDigits},
      {"draws " + digits, "draw '" + digits.substr(0, 32) + "'... (4000 bytes) is not in [0, 1)"},
      // Control bytes, bytes outside ASCII and the backslash are escaped.
      {std::string("jump\0\x1b[2J\x7f", 10), "unknown command 'jump\\x00\\x1b[2J\\x7f'"},
      {"draws 0.5\\n\xc3\xa9", "malformed number '0.5\\x5cn\\xc3\\xa9'"},
      // A line past the limit is refused whatever it holds.
      {"paint" + std::string(4092, ' '), "longer than 4096 bytes"},
      {std::string(20000, '\0'), "longer than 4096 bytes"},
  };
  for (const auto& b : bad) {
    const Outcome r = replay("paint\n# fine so far\n" + b.line + "\npaint\n");
    EXPECT_EQ(r.status, 2) << b.reason;
    EXPECT_EQ(r.err, "velmaro-replay: line 3: " + b.reason + "\n") << b.reason;
    EXPECT_EQ(lines(r.out), 2) << b.reason;
  }
}

TEST(ReplayProtocol, ReadsALineUpToTheLimitAndALastLineWithoutNewline) {
  const Outcome r = replay("paint" + std::string(4091, ' ') + "\npaint");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(lines(r.out), 3);
}

// An endless stream of zero bytes, as standard input from /dev/zero gives,
// counting what the driver takes from it.
class EndlessZeros final : public std::streambuf {
 public:
  std::size_t taken() const { return taken_ + static_cast<std::size_t>(gptr() - eback()); }

 protected:
  int_type underflow() override {
    if (eback() != nullptr) taken_ += static_cast<std::size_t>(gptr() - eback());
    setg(block_, block_, block_ + sizeof block_);
    return traits_type::to_int_type(block_[0]);
  }

 private:
  char block_[512] = {};
  std::size_t taken_ = 0;
};

TEST(ReplayProtocol, StopsReadingAnEndlessLineAtTheLimit) {
  EndlessZeros zeros;
  std::istream in(&zeros);
  std::ostringstream out, err;
  EXPECT_EQ(runReplay(in, out, err), 2);
  EXPECT_EQ(err.str(), "velmaro-replay: line 1: longer than 4096 bytes\n");
  EXPECT_EQ(zeros.taken(), 4097u);
}

TEST(ReplayProtocol, ABadDrawsLineQueuesNothing) {
  const Outcome r = replay("button1\ndraws 0.1 2\n");
  EXPECT_EQ(r.status, 2);
  const Outcome ok = replay("button1\ndraws 0.1 0.2 .5 0e0\nbutton3\n");
  EXPECT_EQ(ok.status, 0) << ok.err;
}

}  // namespace
}  // namespace velmaro

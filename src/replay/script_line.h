#pragma once
// One line of a velmaro-replay script: reading it from a stream with a bound
// on its length, and turning it into a command. Both run in time linear in
// the line, without recursion; a line that cannot be read is refused with a
// short reason that quotes no more than a short, escaped prefix of the token.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro {

inline constexpr std::size_t kMaxLineBytes = 4096;     // the newline not counted
inline constexpr std::size_t kQuotedPrefixBytes = 32;  // of a token in a reason

enum class LineRead { kLine, kEnd, kTooLong };

// Reads up to and past the next newline into `line` (without it). Reading
// stops after kMaxLineBytes + 1 bytes of one line, which is kTooLong; a last
// line without a newline is still a line.
LineRead readScriptLine(std::istream& in, std::string& line);

struct Command {
  enum Kind { kSkip, kDraws, kButton1, kButton2, kButton3, kButton4, kPress, kPaint, kKey };
  Kind kind = kSkip;
  std::vector<double> draws;  // kDraws: every number of the line, in order
  int x = 0, y = 0;           // kPress
  bool escape = false;        // kKey: the code is Esc's, kKeyEscape
};

struct ParsedLine {
  Command command;
  std::string problem;  // empty when the line was read
};

// A blank line and one whose first word starts with '#' are kSkip.
ParsedLine parseScriptLine(std::string_view line);

// `token` between single quotes, cut to kQuotedPrefixBytes with its length
// said, every byte outside printable ASCII and the backslash written \xHH.
std::string quoted(std::string_view token);

}  // namespace velmaro

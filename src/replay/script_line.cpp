#include "replay/script_line.h"

#include <charconv>
#include <cstdlib>
#include <istream>
#include <string>

#include "app/platform.h"

namespace velmaro {

LineRead readScriptLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any ? LineRead::kLine : LineRead::kEnd;
    }
    any = true;
    if (c == '\n') return LineRead::kLine;
    if (line.size() == kMaxLineBytes) return LineRead::kTooLong;
    line += static_cast<char>(c);
  }
}

std::string quoted(std::string_view token) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string_view shown = token.substr(0, kQuotedPrefixBytes);
  std::string out = "'";
  for (const char ch : shown) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  out += '\'';
  if (shown.size() < token.size()) out += "... (" + std::to_string(token.size()) + " bytes)";
  return out;
}

namespace {

// The spaces of the "C" locale, which separate the words of a line.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

std::size_t digitsFrom(std::string_view w, std::size_t i) {
  std::size_t n = 0;
  while (i + n < w.size() && isDigit(w[i + n])) ++n;
  return n;
}

std::size_t signLength(std::string_view w) { return !w.empty() && (w[0] == '+' || w[0] == '-') ? 1 : 0; }

// An optional sign and one or more digits.
bool isInteger(std::string_view w) {
  const std::size_t sign = signLength(w);
  return w.size() > sign && digitsFrom(w, sign) == w.size() - sign;
}

// An optional sign; digits with an optional point and more digits, or a
// point and one or more digits; an optional exponent with its own sign.
bool isDecimal(std::string_view w) {
  std::size_t i = signLength(w);
  const std::size_t whole = digitsFrom(w, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < w.size() && w[i] == '.') {
    fraction = digitsFrom(w, ++i);
    i += fraction;
  }
  if (whole == 0 && fraction == 0) return false;
  if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
    ++i;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    const std::size_t exponent = digitsFrom(w, i);
    if (exponent == 0) return false;
    i += exponent;
  }
  return i == w.size();
}

// Any integer; one beyond a billion pixels is as far outside the window as a
// billion, and is passed on as that.
bool parseCoordinate(std::string_view w, int& into) {
  if (!isInteger(w)) return false;
  constexpr long long kFar = 1000000000;
  long long v = 0;
  const char* end = w.data() + w.size();
  const auto [stop, ec] = std::from_chars(w.data() + signLength(w), end, v);
  if (ec == std::errc::result_out_of_range || stop != end || v > kFar) v = kFar;
  into = static_cast<int>(w[0] == '-' ? -v : v);
  return true;
}

// Whether an integer's text is exactly Esc's code, whatever its length.
bool isEscape(std::string_view w) {
  if (w[0] == '-') return false;
  std::size_t i = signLength(w);
  while (i + 1 < w.size() && w[i] == '0') ++i;
  return w.substr(i) == std::to_string(kKeyEscape);
}

ParsedLine refused(std::string problem) { return {{}, std::move(problem)}; }

ParsedLine parseDraws(const std::vector<std::string_view>& w) {
  if (w.size() < 2) return refused("'draws' needs at least one number");
  Command c;
  c.kind = Command::kDraws;
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (!isDecimal(w[i])) return refused("malformed number " + quoted(w[i]));
    const double u = std::strtod(std::string(w[i]).c_str(), nullptr);
    if (!(u >= 0.0 && u < 1.0)) return refused("draw " + quoted(w[i]) + " is not in [0, 1)");
    c.draws.push_back(u);
  }
  return {std::move(c), {}};
}

}  // namespace

ParsedLine parseScriptLine(std::string_view line) {
  const std::vector<std::string_view> w = words(line);
  if (w.empty() || w[0][0] == '#') return {};
  const std::string_view name = w[0];
  if (name == "draws") return parseDraws(w);

  static constexpr struct {
    std::string_view name;
    Command::Kind kind;
    std::size_t arguments;
  } kCommands[] = {{"button1", Command::kButton1, 0}, {"button2", Command::kButton2, 0},
                   {"button3", Command::kButton3, 0}, {"button4", Command::kButton4, 0},
                   {"press", Command::kPress, 2},     {"paint", Command::kPaint, 0},
                   {"key", Command::kKey, 1}};
  for (const auto& known : kCommands) {
    if (name != known.name) continue;
    if (w.size() != known.arguments + 1)
      return refused("'" + std::string(name) + "' takes " + std::to_string(known.arguments) + " argument(s)");
    Command c;
    c.kind = known.kind;
    if (c.kind == Command::kPress) {
      if (!parseCoordinate(w[1], c.x)) return refused("malformed coordinate " + quoted(w[1]));
      if (!parseCoordinate(w[2], c.y)) return refused("malformed coordinate " + quoted(w[2]));
    } else if (c.kind == Command::kKey) {
      if (!isInteger(w[1])) return refused("malformed key code " + quoted(w[1]));
      c.escape = isEscape(w[1]);
    }
    return {std::move(c), {}};
  }
  return refused("unknown command " + quoted(name));
}

}  // namespace velmaro

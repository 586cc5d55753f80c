#include "replay/replay.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <regex>
#include <sstream>
#include <vector>

#include "board/screen_places.h"

namespace velmaro {

double ScriptedRandom::random() {
  if (queue_.empty()) throw OutOfDraws{};
  const double u = queue_.front();
  queue_.pop_front();
  ++draws_;
  return u;
}

void RecordingWindow::draw(const TBitmap& bitmap, int x, int y) {
  if (bitmap.name == "tic2.bmp") {
    screen_.assign(9, '-');
    return;
  }
  const int k = cellAtCorner(x, y);
  if (k == 0) return;
  const char shown = bitmap.name == "tic3.bmp" ? 'X' : bitmap.name == "tic4.bmp" ? 'O' : '.';
  screen_[k - 1] = shown;
}

namespace {

struct BadLine {
  std::string reason;
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool isInteger(const std::string& w) {
  static const std::regex integer(R"([+-]?[0-9]+)");
  return std::regex_match(w, integer);
}

// Any integer; one beyond a billion pixels is as far outside the window as a
// billion, and is passed on as that.
int parseCoordinate(const std::string& w) {
  if (!isInteger(w)) throw BadLine{"malformed coordinate '" + w + "'"};
  constexpr long long kFar = 1000000000;
  long long v = 0;
  const char* begin = w.data() + (w[0] == '+' || w[0] == '-' ? 1 : 0);
  const auto [end, ec] = std::from_chars(begin, w.data() + w.size(), v);
  if (ec == std::errc::result_out_of_range || end != w.data() + w.size() || v > kFar) v = kFar;
  return static_cast<int>(w[0] == '-' ? -v : v);
}

double parseDraw(const std::string& w) {
  static const std::regex decimal(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?)");
  if (!std::regex_match(w, decimal)) throw BadLine{"malformed number '" + w + "'"};
  const double u = std::strtod(w.c_str(), nullptr);
  if (!(u >= 0.0 && u < 1.0)) throw BadLine{"draw '" + w + "' is not in [0, 1)"};
  return u;
}

// Whether an integer's text is exactly 27, whatever its length.
bool isEscape(const std::string& w) {
  std::size_t i = w[0] == '+' ? 1 : 0;
  if (w[0] == '-') return false;
  while (i + 1 < w.size() && w[i] == '0') ++i;
  return w.compare(i, std::string::npos, "27") == 0;
}

std::string cellsText(const auto& cells) {
  std::string s;
  for (int k = 1; k <= 9; ++k) s += static_cast<char>('0' + cells[k]);
  return s;
}

void printState(std::ostream& out, const TForm1& form, const RecordingWindow& window,
                const ScriptedRandom& chance) {
  std::string label = window.label().empty() ? "-" : window.label();
  for (char& c : label)
    if (c == ' ') c = '_';
  out << "mode=" << int(form.mode) << " opener=" << int(form.opener) << " result=" << int(form.result)
      << " board=" << cellsText(form.board) << " pboard=" << cellsText(form.pboard) << " label=" << label
      << " pass=" << (window.button3() ? "on" : "off") << " screen=" << window.screen()
      << " draws=" << chance.draws() << " reseeds=" << chance.reseeds() << '\n';
}

// Runs one command; false when the program has ended.
bool runCommand(const std::vector<std::string>& w, TForm1& form, RecordingWindow& window,
                ScriptedRandom& chance) {
  const std::string& name = w[0];
  auto expectWords = [&](std::size_t n) {
    if (w.size() != n) throw BadLine{"'" + name + "' takes " + std::to_string(n - 1) + " argument(s)"};
  };
  if (name == "draws") {
    if (w.size() < 2) throw BadLine{"'draws' needs at least one number"};
    std::vector<double> us;
    for (std::size_t i = 1; i < w.size(); ++i) us.push_back(parseDraw(w[i]));
    for (double u : us) chance.add(u);
  } else if (name == "button1") {
    expectWords(1);
    form.Button1Click();
  } else if (name == "button2") {
    expectWords(1);
    form.Button2Click();
  } else if (name == "button3") {
    expectWords(1);
    if (window.button3()) form.Button3Click();
  } else if (name == "button4") {
    expectWords(1);
    form.Button4Click();
  } else if (name == "press") {
    expectWords(3);
    const int x = parseCoordinate(w[1]);
    const int y = parseCoordinate(w[2]);
    form.FormMouseDown(x, y);
  } else if (name == "paint") {
    expectWords(1);
    form.FormPaint();
  } else if (name == "key") {
    expectWords(2);
    if (!isInteger(w[1])) throw BadLine{"malformed key code '" + w[1] + "'"};
    if (isEscape(w[1])) form.FormKeyDown(kEscape);
    return !window.terminated();
  } else {
    throw BadLine{"unknown command '" + name + "'"};
  }
  return true;
}

}  // namespace

int runReplay(std::istream& in, std::ostream& out, std::ostream& err) {
  RecordingWindow window;
  ScriptedRandom chance;
  TForm1 form(window, chance);
  try {
    form.FormCreate();
    form.FormPaint();
  } catch (const ScriptedRandom::OutOfDraws&) {
    err << "velmaro-replay: out of random draws\n";
    return 3;
  }
  printState(out, form, window, chance);

  long long lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    const std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    try {
      if (!runCommand(w, form, window, chance)) {
        out << "quit\n";
        return 0;
      }
    } catch (const BadLine& bad) {
      err << "velmaro-replay: line " << lineNo << ": " << bad.reason << '\n';
      return 2;
    } catch (const ScriptedRandom::OutOfDraws&) {
      err << "velmaro-replay: out of random draws\n";
      return 3;
    }
    printState(out, form, window, chance);
  }
  return 0;
}

}  // namespace velmaro

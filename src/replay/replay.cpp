#include "replay/replay.h"

#include <istream>
#include <ostream>

#include "replay/script_line.h"

namespace velmaro {

double ScriptedRandom::random() {
  if (queue_.empty()) throw OutOfDraws{};
  const double u = queue_.front();
  queue_.pop_front();
  ++draws_;
  return u;
}

namespace {

std::string cellsText(const auto& cells) {
  std::string s;
  for (int k = 1; k <= 9; ++k) s += static_cast<char>('0' + cells[k]);
  return s;
}

void printState(std::ostream& out, const TForm1& form, const RecordingWindow& window, const ScriptedRandom& chance) {
  std::string label = window.label().empty() ? "-" : window.label();
  for (char& c : label)
    if (c == ' ') c = '_';
  out << "mode=" << int(form.mode) << " opener=" << int(form.opener) << " result=" << int(form.result)
      << " board=" << cellsText(form.board) << " pboard=" << cellsText(form.pboard) << " label=" << label
      << " pass=" << (window.button3() ? "on" : "off") << " screen=" << window.screen() << " draws=" << chance.draws()
      << " reseeds=" << chance.reseeds() << '\n';
}

// Runs one command; false when the program has ended.
bool runCommand(const Command& c, TForm1& form, const RecordingWindow& window, ScriptedRandom& chance) {
  switch (c.kind) {
    case Command::kSkip: break;
    case Command::kDraws:
      for (double u : c.draws) chance.add(u);
      break;
    case Command::kButton1: form.Button1Click(); break;
    case Command::kButton2: form.Button2Click(); break;
    case Command::kButton3:
      if (window.button3()) form.Button3Click();
      break;
    case Command::kButton4: form.Button4Click(); break;
    case Command::kPress: form.FormMouseDown(c.x, c.y); break;
    case Command::kPaint: form.FormPaint(); break;
    case Command::kKey:
      if (c.escape) form.FormKeyDown(kKeyEscape);
      return !window.terminated();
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
  for (std::string line;;) {
    const LineRead read = readScriptLine(in, line);
    if (read == LineRead::kEnd) break;
    ++lineNo;
    if (read == LineRead::kTooLong) {
      err << "velmaro-replay: line " << lineNo << ": longer than " << kMaxLineBytes << " bytes\n";
      return 2;
    }
    const ParsedLine parsed = parseScriptLine(line);
    if (!parsed.problem.empty()) {
      err << "velmaro-replay: line " << lineNo << ": " << parsed.problem << '\n';
      return 2;
    }
    if (parsed.command.kind == Command::kSkip) continue;
    try {
      if (!runCommand(parsed.command, form, window, chance)) {
        out << "quit\n";
        return 0;
      }
    } catch (const ScriptedRandom::OutOfDraws&) {
      err << "velmaro-replay: out of random draws\n";
      return 3;
    }
    printState(out, form, window, chance);
  }
  return 0;
}

}  // namespace velmaro

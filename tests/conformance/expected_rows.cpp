#include "conformance/expected_rows.h"

#include "app/main_window.h"
#include "app/pictures.h"
#include "kit/layout.h"

namespace velmaro::testing {
namespace {

using namespace layout;

std::string numbers(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) text += ' ' + std::to_string(v);
  return text;
}

std::string rgb(Rgb c) { return numbers({c.r, c.g, c.b}); }

// Cyrillic letters, U+0400 to U+04FF, begin with the byte 0xd0 to 0xd3 in UTF-8.
bool needsCyrillic(std::string_view utf8) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0xd0 && static_cast<unsigned char>(c) <= 0xd3) return true;
  return false;
}

// The board's stop of the focus, as the probes name it.
constexpr std::string_view kBoardStop = "Board";

// The next stop in the tab order after `from`: the next button, or the
// board after the last.
std::string_view nextStop(ControlId from) {
  for (std::size_t i = 0; i + 1 < kTabOrder.size(); ++i)
    if (kTabOrder[i] == from) return kControls[kTabOrder[i + 1]].name;
  return kBoardStop;
}

}  // namespace

std::string_view missingPicture() { return kNoughtPicture; }

std::string expectedRows() {
  std::string rows;
  auto row = [&rows](std::string_view subject, std::string_view field, const std::string& values) {
    rows += std::string(subject) + ' ' + std::string(field) + values + '\n';
  };
  row("Form1", "caption", ' ' + std::string(kCaption));
  row("Form1", "background", rgb(kBackground));
  row("Form1", "focus", ' ' + std::string(kControls[kTabOrder.front()].name));
  for (const Control& c : kControls) {
    const Rect& p = c.place;
    row(c.name, "place", p.width > 0 ? numbers({p.x, p.y, p.width, p.height}) : numbers({p.x, p.y}) + " fits");
    row(c.name, "text", c.text.empty() ? "" : ' ' + std::string(c.text));
    row(c.name, "font",
        numbers({c.font.pixels}) + (c.font.bold ? " bold" : " regular") + (c.font.italic ? " italic" : " upright"));
    row(c.name, "charset", needsCyrillic(c.text) ? " cyrillic" : " default");
    row(c.name, "tab", numbers({tabIndexOf(static_cast<ControlId>(&c - kControls.data()))}));
    if (c.kind == Kind::label && !c.text.empty()) {
      row(c.name, "colour", rgb(kText));
      row(c.name, "background", rgb(kBackground));
    }
  }
  // Each button keeps the focus its press gave it, but the pass, which
  // disables itself in a game, hands it on to the next stop: the board.
  for (ControlId b : kTabOrder)
    row(kControls[b].name, "focus-after", ' ' + std::string(b == kButton3 ? nextStop(b) : kControls[b].name));
  row("Label2", "says-1", ' ' + std::string(kYouWin));
  row("Label2", "says-2", ' ' + std::string(kYouLost));
  row("Label2", "says-3", ' ' + std::string(kTieGame));
  row("box", "title", ' ' + std::string(kApplicationTitle));
  row("box", "message", " Cannot load the picture \"" + std::string(missingPicture()) + '"');
  row("probe", "first-frame", " 0");
  row("probe", "after-error", " 1");
  return rows;
}

}  // namespace velmaro::testing

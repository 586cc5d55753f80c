#include "explorer/rules.h"

#include <algorithm>
#include <sstream>

#include "board_lines.h"
#include "book_entry.h"
#include "giveaway/giveaway_books.h"

namespace velmaro::explore {
namespace {

constexpr char kSymbol[] = ".XO";

int count(const IntBoard& c, int value) { return static_cast<int>(std::count(c.cell.begin(), c.cell.end(), value)); }

std::string message(Variant v, int result) {
  if (result == 2) return std::string(kTieGame);
  const bool computerWon = result == 1;
  if (v == Variant::kClassic) return std::string(computerWon ? kYouLost : kYouWin);
  return std::string(computerWon ? kYouWin : kYouLost);
}

std::string describe(const Position& from, int k, const Position& to) {
  std::ostringstream s;
  s << "from " << text(cellsOf(from)) << " (opener " << int(from.state.opener) << ") "
    << (k == 0 ? std::string("pass") : "cell " + std::to_string(k)) << " to " << text(cellsOf(to));
  return s.str();
}

int placedBy(const IntBoard& before, const IntBoard& after) {
  int n = 0;
  for (int k = 1; k <= 9; ++k) n += before[k] != after[k];
  return n;
}

// Whether Book B entry 24's second alternative fits `cells` in some orientation.
bool entry24SecondFits(const IntBoard& cells) {
  struct Always final : RandomSource {
    double random() override { return 0.75; }  // at least 0.5: the second alternative
    void randomize() override {}
  } always;
  RecordingWindow window;
  TForm1 form(window, always);
  form.pboard = cells;
  return playEntry<std::int32_t>(form, always, kGiveawayBookB.entry(24).subspan(1, 1), symmetryClass(form.pboard),
                                 form.ptempl, &TForm1::podd4);
}

}  // namespace

IntBoard withCross(const Position& p, int k) {
  IntBoard c = cellsOf(p);
  if (k != 0 && c[k] == kEmpty) c[k] = kCross;
  return c;
}

bool lineOf(const IntBoard& c, int value) { return hasLineOf(c, std::int32_t{value}); }

std::string text(const IntBoard& c) {
  std::string s;
  for (std::int32_t v : c.cell) s += static_cast<char>('0' + v);
  return s;
}

std::vector<std::string> turnFaults(Variant variant, const Position& from, int k, const Position& to) {
  std::vector<std::string> faults;
  auto fault = [&](const char* what) { faults.push_back(std::string(what) + ": " + describe(from, k, to)); };
  const int mark = variant == Variant::kCrosses ? kCross : kNought;
  const IntBoard before = withCross(from, k), after = cellsOf(to);
  const bool taken = k != 0 && cellsOf(from)[k] != kEmpty;

  for (int i = 1; i <= 9; ++i)
    if (after[i] != before[i] && (before[i] != kEmpty || after[i] != mark))
      fault("a mark changed or put on a taken cell");
  if (placedBy(before, after) > 1) fault("more than one mark in a turn");
  if (taken && (after != cellsOf(from) || to.window.label() != from.window.label()))
    fault("a press on a taken cell changed the game");

  const std::string& screen = to.window.screen();
  for (int i = 1; i <= 9; ++i) {
    const char want = variant == Variant::kCrosses ? (after[i] == kCross ? 'X' : '-') : kSymbol[after[i]];
    if (screen[i - 1] != want) {
      fault("the screen does not show the board");
      break;
    }
  }

  const GameState& s = to.state;
  const std::string& label = to.window.label();
  const bool moveMade = k != 0 && !taken;
  if (moveMade && s.result != 0 && label != message(variant, s.result)) fault("the message does not follow the result");
  if ((!moveMade || s.result == 0) && label != from.window.label()) fault("the message changed without a result");
  if (moveMade) {
    if (s.result == 3 && !lineOf(after, kCross)) fault("result 3 without a line of crosses");
    if (s.result == 1 && variant != Variant::kCrosses && !lineOf(after, kNought))
      fault("result 1 without a line of noughts");
    if (s.result == 1 && variant == Variant::kCrosses && !lineOf(after, kCross)) fault("result 1 without a line");
    if (s.result == 2 && count(after, kEmpty) != 0) fault("a tie on a board with room");
    if (s.result == 0 && count(after, kEmpty) == 0 && variant != Variant::kCrosses)
      fault("a full board without a message");
  }
  return faults;
}

std::vector<std::string> brokenPromises(Variant variant, const Position& from, int k, const Outcome& to) {
  std::vector<std::string> broken;
  auto claim = [&](const char* what) { broken.push_back(std::string(what) + ": " + describe(from, k, to.position)); };
  const IntBoard before = withCross(from, k), after = cellsOf(to.position);
  const bool placed = placedBy(before, after) == 1;
  const bool bookMove = placed && to.position.state.moved == 1;
  const bool newNoughtLine = !lineOf(before, kNought) && lineOf(after, kNought);
  switch (variant) {
    case Variant::kClassic:
      if (newNoughtLine && to.position.state.result != 1) claim("a book or fallback nought completed a line");
      break;
    case Variant::kGiveaway:
      if (bookMove && (lineOf(after, kCross) || lineOf(after, kNought)) && !lineOf(before, kCross) &&
          !lineOf(before, kNought))
        claim("a book move completed a line");
      if (newNoughtLine) claim("the computer completed a line of noughts");
      if (placed && to.facts.randomMove) claim("the random move placed a nought");
      if (k != 0 && from.state.opener != 1 && entry24SecondFits(before))
        claim("Book B entry 24's second alternative fits");
      break;
    case Variant::kCrosses:
      if (bookMove && lineOf(after, kCross) && !lineOf(before, kCross)) claim("a book move completed a line");
      if (count(after, kCross) >= 7 && !lineOf(after, kCross)) claim("seven crosses without a line");
      break;
  }
  return broken;
}

}  // namespace velmaro::explore

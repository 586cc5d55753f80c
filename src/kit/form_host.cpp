#include "kit/form_host.h"

#include "board/screen_places.h"
#include "kit/key_codes.h"
#include "kit/spoken_words.h"

namespace velmaro {
namespace {

// The form's handlers of each button, by its id in the layout table.
constexpr void (TForm1::*kClick[])() = {&TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button3Click,
                                        &TForm1::Button4Click};
constexpr void (TForm1::*kButtonKeyDown[])(std::uint16_t) = {&TForm1::Button1KeyDown, &TForm1::Button2KeyDown,
                                                             &TForm1::Button3KeyDown, &TForm1::Button4KeyDown};
static_assert(layout::kButton1 == 0 && layout::kButton2 == 1 && layout::kButton3 == 2 && layout::kButton4 == 3);

constexpr bool isButton(int id) { return id >= layout::kButton1 && id <= layout::kButton4; }

// The stops of the focus in order: the buttons in tab order, then the board.
constexpr std::size_t kStops = layout::kTabOrder.size() + 1;
constexpr FocusStop stopAt(std::size_t i) {
  return i < layout::kTabOrder.size() ? FocusStop::on(layout::kTabOrder[i]) : FocusStop::board();
}

// What the result Label2 shows is, in the reader's words.
std::string_view resultSaid(std::string_view shown, const SpokenWords& words) {
  if (shown == kYouWin) return words.youWin;
  if (shown == kYouLost) return words.youLost;
  if (shown == kTieGame) return words.tieGame;
  return shown;
}

}  // namespace

FormHost::FormHost(RandomSource& chance, StartupProbe probe) : form_(*this, chance), probe_(probe) {}

FormHost::FormHost(RandomSource& chance, std::uint32_t* pixels, StartupProbe probe)
    : CanvasWindow(pixels), form_(*this, chance), probe_(probe) {}

void FormHost::createForm() {
  if (created_) return;
  created_ = true;
  form_.FormCreate();
}

void FormHost::paint() {
  if (running()) repaintCanvas(form_);
}

void FormHost::painted() {
  if (probe_.painted()) quit(probe_.exitStatus());
}

EventAnswer FormHost::press(int x, int y) {
  if (!running()) return {};
  begin();
  form_.FormMouseDown(x, y);
  return finish(Event::move);
}

EventAnswer FormHost::click(layout::ControlId button) {
  if (!running() || !isButton(button) || !enabled_[button]) return {};
  begin();
  (form_.*kClick[button])();
  return finish(button == layout::kButton3 ? Event::pass : Event::newGame);
}

EventAnswer FormHost::key(std::optional<FocusStop> focus, std::uint16_t code, unsigned modifiers) {
  if (!running()) {
    EventAnswer none;
    none.taken = ended_;
    return none;
  }
  begin();
  if (focus && focus->button && isButton(*focus->button))
    (form_.*kButtonKeyDown[*focus->button])(code);
  else
    form_.FormKeyDown(code);
  bool taken = ended_, pressed = false;
  const bool shortcut = (modifiers & (kControlHeld | kAltHeld | kMetaHeld)) != 0;
  if (!ended_ && !shortcut) taken = playOnBoard(focus && focus->isBoard(), code, pressed);
  EventAnswer answer = finish(pressed ? Event::move : Event::other);
  answer.taken = taken;
  return answer;
}

bool FormHost::playOnBoard(bool onBoard, std::uint16_t code, bool& pressed) {
  int k = cellOfKey(code);
  if (k == 0 && onBoard) {
    if (boardFocus_.move(code)) {
      answer_.mark = boardFocus_.cell();
      return true;
    }
    if (pressesMark(code)) k = boardFocus_.cell();
  }
  if (k == 0) return false;
  // Exactly a click on the cell.
  const Point at = pressPointOf(k);
  form_.FormMouseDown(at.x, at.y);
  pressed = true;
  return true;
}

FocusStop FormHost::nextStop(FocusStop from, bool backwards) const {
  std::size_t at = 0;
  while (at < kStops && !(stopAt(at) == from)) ++at;
  for (std::size_t step = 1; step < kStops; ++step) {
    const FocusStop next = stopAt((at + (backwards ? kStops - step : step)) % kStops);
    if (next.isBoard() || enabled_[*next.button]) return next;
  }
  return from;
}

void FormHost::begin() {
  answer_ = EventAnswer();
  cellsBefore_ = cells().text();
  label2Before_ = label2_;
  forgetPlaced();
}

EventAnswer FormHost::finish(Event event) {
  const std::string& now = cells().text();
  for (int k = 1; k <= 9; ++k)
    if (cellContent(cellsBefore_[k - 1]) != cellContent(now[k - 1])) answer_.renamed.push_back(k);
  answer_.said = turnSaid(event);
  return std::move(answer_);
}

// A new game says so; a turn says its marks in the order they were played,
// then the result if one appeared: "centre, cross; top left, nought", "…;
// bottom right, cross. Tie game!". In a move the first mark is the
// player's, every other one the computer's.
std::string FormHost::turnSaid(Event event) const {
  const SpokenWords& words = wordsIn(language_);
  if (event == Event::newGame && form_.mode >= kClassic && form_.mode <= kCrossesGiveaway)
    return std::string(words.newGame[form_.mode - kClassic]);
  std::string said;
  const bool bothCross = form_.mode == kCrossesGiveaway;
  bool players = event == Event::move;
  for (int k : cells().placed()) {
    if (!said.empty()) said += "; ";
    const std::string_view mark =
        bothCross ? (players ? words.yourCross : words.computersCross) : cellContent(cells().at(k), language_);
    said += std::string(cellPlace(k, language_)) + ", " + std::string(mark);
    players = false;
  }
  if (label2_ != label2Before_ && !label2_.empty())
    said += (said.empty() ? "" : ". ") + std::string(resultSaid(label2_, words));
  return said;
}

void FormHost::showDrawn(const layout::Rect& part, const layout::Rect& densePart) {
  answer_.drawn = layout::united(answer_.drawn, part);
  answer_.drawnDense = layout::united(answer_.drawnDense, densePart);
}

void FormHost::setLabel2(std::string_view text) {
  label2_ = text;
  showLabel2(text);
}

// Rule 4: the pass, disabled while it has the focus, hands it on to the
// next stop, so that a second Space or Enter plays on the board.
void FormHost::enableButton3(bool enabled) {
  if (!enabled && enabled_[layout::kButton3] && buttonHasFocus(layout::kButton3))
    answer_.focus = nextStop(FocusStop::on(layout::kButton3));
  enabled_[layout::kButton3] = enabled;
  enableButton(layout::kButton3, enabled);
}

void FormHost::showError(std::string_view message) {
  if (probe_.watching())
    probe_.error(message);
  else
    showErrorBox(message);
}

void FormHost::terminate() {
  ended_ = true;
  endProgram();
}

}  // namespace velmaro

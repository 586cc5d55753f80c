#include "kit/form_host.h"

#include "board/screen_places.h"

namespace velmaro {
namespace {

// The form's handlers of each button, by its id in the layout table.
constexpr void (TForm1::*kClick[])() = {&TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button3Click,
                                        &TForm1::Button4Click};
constexpr void (TForm1::*kKeyDown[])(std::uint16_t) = {&TForm1::Button1KeyDown, &TForm1::Button2KeyDown,
                                                       &TForm1::Button3KeyDown, &TForm1::Button4KeyDown};
static_assert(layout::kButton1 == 0 && layout::kButton2 == 1 && layout::kButton3 == 2 && layout::kButton4 == 3);

constexpr bool isButton(int id) { return id >= layout::kButton1 && id <= layout::kButton4; }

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

void FormHost::press(int x, int y) {
  if (running()) form_.FormMouseDown(x, y);
}

void FormHost::click(layout::ControlId button) {
  if (running() && isButton(button) && enabled_[button]) (form_.*kClick[button])();
}

bool FormHost::key(std::optional<layout::ControlId> focus, std::uint16_t code) {
  if (!running()) return ended_;
  if (focus && isButton(*focus))
    (form_.*kKeyDown[*focus])(code);
  else
    form_.FormKeyDown(code);
  return ended_;
}

layout::ControlId FormHost::nextTabStop(layout::ControlId from) const {
  const auto& order = layout::kTabOrder;
  std::size_t at = 0;
  while (at < order.size() && order[at] != from) ++at;
  for (std::size_t step = 1; step < order.size(); ++step) {
    const layout::ControlId next = order[(at + step) % order.size()];
    if (enabled_[next]) return next;
  }
  return from;
}

bool FormHost::boardKey(bool onBoard, std::uint16_t code) {
  if (!running()) return false;
  int k = cellOfKey(code);
  if (k == 0 && onBoard) {
    if (boardFocus_.move(code)) return true;
    if (pressesMark(code)) k = boardFocus_.cell();
  }
  if (k == 0) return false;
  // Exactly a click on the cell.
  const Point at = pressPointOf(k);
  press(at.x, at.y);
  return true;
}

void FormHost::enableButton3(bool enabled) {
  if (!enabled && enabled_[layout::kButton3]) passFocus(layout::kButton3, nextTabStop(layout::kButton3));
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

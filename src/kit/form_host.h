#pragma once
// The front end's half of the game, written once for every front end: it
// owns the form and runs its handlers as the rules of app/platform.h say.
// A front end lays out its controls from the layout table, translates its
// toolkit's events into the calls below, shows the canvas, and does what
// the protected functions ask; it runs no handler of the form itself.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/main_window.h"
#include "kit/board_focus.h"
#include "kit/canvas_window.h"
#include "kit/layout.h"
#include "kit/startup_probe.h"

namespace velmaro {

class FormHost : public CanvasWindow {
 public:
  // The game draws its chances from `chance`, which outlives the host. The
  // canvas lives in memory of its own, or in `pixels` (as Canvas takes them).
  explicit FormHost(RandomSource& chance, StartupProbe probe = StartupProbe());
  FormHost(RandomSource& chance, std::uint32_t* pixels, StartupProbe probe = StartupProbe());

  // Rule 1: once the controls are laid out, before the window is first shown.
  void createForm();
  // Rule 2: the front end is about to show the canvas in a paint of its
  // window; the canvas is then as the screen must show it.
  void paint();
  // The front end's paint is out on the screen: the first ends a start-up
  // probe (rule 8). A front end that cannot tell cheaply when a paint is out
  // need only call it while waitsForFirstFrame().
  void painted();
  // Rule 3: a press of any mouse button on the client area itself, not on a
  // control, at client pixel (x, y).
  void press(int x, int y);
  // Rule 4: a click of `button`; nothing while it is disabled, nor for a
  // control that is no button.
  void click(layout::ControlId button);
  // Rule 5: a key pressed while `focus` has the focus (a button; none: the
  // window itself), as a virtual-key code. True when the game took the key:
  // it ended the program, and the front end passes it on no further. Any
  // other key keeps the toolkit's own meaning.
  bool key(std::optional<layout::ControlId> focus, std::uint16_t code);
  // The keys that play on the board (kit/board_focus.h), for a key that
  // key() has had and left to the front end: a digit or keypad key presses
  // its cell whatever has the focus; while the board has the focus
  // (`onBoard`: the window itself, whose key handler key() ran), an arrow
  // moves the board's mark and Space or Enter presses the marked cell. True
  // when the board took the key: the front end gives it no other meaning,
  // and shows the mark where boardFocus() now has it.
  bool boardKey(bool onBoard, std::uint16_t code);
  const BoardFocus& boardFocus() const { return boardFocus_; }

  // Between createForm() and the end of the program (rule 6): events reach the
  // form only then.
  bool running() const { return created_ && !ended_; }
  bool enabled(layout::ControlId button) const { return enabled_[button]; }
  // The enabled button after `from` in the tab order, round to the first;
  // `from` itself when no other is enabled.
  layout::ControlId nextTabStop(layout::ControlId from) const;
  const TForm1& form() const { return form_; }
  // For tests that set up a position by hand.
  TForm1& form() { return form_; }

  // WindowSystem: what the host keeps for every front end.
  void enableButton3(bool enabled) final;
  void showError(std::string_view message) final;
  void terminate() final;

 protected:
  virtual void enableButton(layout::ControlId button, bool enabled) = 0;
  // `from` is about to be disabled: if it has the focus, the front end gives
  // the focus to `to`, the next enabled stop of the layout's tab order, as
  // a person who pressed it and tabs on expects.
  virtual void passFocus(layout::ControlId from, layout::ControlId to) = 0;
  // The standard error message box.
  virtual void showErrorBox(std::string_view message) = 0;
  // Ends the program at once.
  virtual void endProgram() = 0;
  // Ends the program with `status` once the event that runs now is done
  // (the start-up probe). A front end that is never started with the
  // probe need do nothing.
  virtual void quit(int status) = 0;
  bool waitsForFirstFrame() const { return probe_.waitsForFirstFrame(); }

 private:
  TForm1 form_;
  StartupProbe probe_;
  BoardFocus boardFocus_;
  std::array<bool, 4> enabled_{true, true, true, true};  // by button, layout::kButton1..kButton4
  bool created_ = false;
  bool ended_ = false;
};

}  // namespace velmaro

#pragma once
// The front end's half of the game, written once for every front end: it
// owns the form and runs its handlers as the rules of app/platform.h say.
// A front end lays out its controls from the layout table, translates its
// toolkit's events into the calls below, shows the canvas, and does what
// the protected functions ask; it runs no handler of the form itself.
// Each event ends in one answer (kit/event_answer.h): what to show again,
// where the board's mark went, which cells have new names, what to say to
// screen readers and where the focus goes. The front end applies it; the
// game runs each handler to its end on one thread, so the answer is whole.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "kit/board_focus.h"
#include "kit/canvas_window.h"
#include "kit/event_answer.h"
#include "kit/language.h"
#include "kit/layout.h"
#include "kit/startup_probe.h"

namespace velmaro {

class FormHost : public CanvasWindow {
 public:
  // The game draws its chances from `chance`, which outlives the host. The
  // canvas lives in memory of its own, or in `pixels` (as Canvas takes them).
  explicit FormHost(RandomSource& chance, StartupProbe probe = StartupProbe());
  FormHost(RandomSource& chance, std::uint32_t* pixels, StartupProbe probe = StartupProbe());

  // The language screen readers are told the game in (the system's); English
  // unless set.
  void setLanguage(layout::Language language) { language_ = language; }
  layout::Language language() const { return language_; }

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
  EventAnswer press(int x, int y);
  // Rule 4: a click of `button`; nothing while it is disabled, nor for a
  // control that is no button.
  EventAnswer click(layout::ControlId button);
  // Rule 5: a key pressed while `focus` has the focus (none: the window
  // itself, without the board's stop), as a virtual-key code, with the
  // modifier keys held (kit/key_codes.h). The key handler of the focus runs
  // first (FormKeyDown for the board and the window); then, unless Ctrl, Alt
  // or Meta is held, the board's keys (kit/board_focus.h): a digit or keypad
  // key presses its cell whatever has the focus, and while the board has it
  // an arrow moves the mark and Space or Enter presses the marked cell. The
  // answer says the key is taken when the game ended the program or the
  // board played it: the front end then passes it on no further. Any other
  // key keeps the toolkit's own meaning.
  EventAnswer key(std::optional<FocusStop> focus, std::uint16_t code, unsigned modifiers = 0);
  const BoardFocus& boardFocus() const { return boardFocus_; }

  // Between createForm() and the end of the program (rule 6): events reach the
  // form only then.
  bool running() const { return created_ && !ended_; }
  // The stop of the focus after `from` (before it, `backwards`): the enabled
  // buttons in the layout's tab order, then the board, round again past
  // either end.
  FocusStop nextStop(FocusStop from, bool backwards = false) const;
  const TForm1& form() const { return form_; }
  // For tests that set up a position by hand.
  TForm1& form() { return form_; }

  // WindowSystem: what the host keeps for every front end.
  void setLabel2(std::string_view text) final;
  void enableButton3(bool enabled) final;
  void showError(std::string_view message) final;
  void terminate() final;

 protected:
  // Label2 now shows `text`.
  virtual void showLabel2(std::string_view text) = 0;
  virtual void enableButton(layout::ControlId button, bool enabled) = 0;
  // Whether `button` has the focus now.
  virtual bool buttonHasFocus(layout::ControlId button) const = 0;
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
  // What the event that runs is: what its answer says of the marks placed.
  enum class Event { other, move, pass, newGame };

  void showDrawn(const layout::Rect& part, const layout::Rect& densePart) final;
  void begin();
  EventAnswer finish(Event event);
  std::string turnSaid(Event event) const;
  // The board's keys; true when the board took the key, and `pressed` when
  // it pressed a cell.
  bool playOnBoard(bool onBoard, std::uint16_t code, bool& pressed);

  TForm1 form_;
  StartupProbe probe_;
  BoardFocus boardFocus_;
  std::array<bool, 4> enabled_{true, true, true, true};  // by button, layout::kButton1..kButton4
  layout::Language language_ = layout::Language::english;
  EventAnswer answer_;       // the answer of the event that runs, as far as it goes
  std::string cellsBefore_;  // the cells as they were when it began
  std::string label2_, label2Before_;
  bool created_ = false;
  bool ended_ = false;
};

}  // namespace velmaro

#pragma once
// What the game needs of a window system and of chance. Every front end (the
// Qt desktop window, the Win32 window, the browser page), the replay driver
// and the tests supply their own, and every front end keeps these rules.
// The kit's FormHost (kit/form_host.h) keeps the ones a front end need not
// write again: the front end hands it its toolkit's events, and it runs
// the form's handlers.
//
// 1. `FormCreate` runs once, after the controls are laid out and before the
//    window is first shown.
// 2. `FormPaint` runs when the window system asks for a repaint (the window
//    uncovered, restored, first shown). What the game draws outside
//    `FormPaint` is shown as drawn, without a `FormPaint` after it.
// 3. A press of any mouse button in the client area, outside the controls,
//    becomes `FormMouseDown` with the press's client pixels; which button and
//    which modifier keys do not matter. A press on a label is the label's:
//    it reaches no handler.
// 4. A click of a disabled button gives nothing. A button disabled while it
//    has the focus hands the focus on to the next stop of the layout's tab
//    order (FormHost::nextStop), where a person tabbing on expects it and
//    where keys, Esc among them, still reach a handler: after the pass that
//    is the board, so a second Space or Enter plays on the board and never
//    throws away the computer's opening.
// 5. A key goes to the key handler of the control that has the focus
//    (`FormKeyDown` when no button has it), as a Windows virtual-key code.
//    Esc (`kKeyEscape`) must reach that handler whatever the toolkit would
//    otherwise do with it; other keys keep the toolkit's own meaning as well
//    (Space and Enter press a focused button, Tab moves the focus). The
//    board's keys (kit/board_focus.h) come after the handler has had the
//    key, digits included, and are the board's only: a digit or keypad key
//    is a press at its cell's press point whatever has the focus, and the
//    board is the last stop of the focus after the buttons, the window
//    itself (`FormKeyDown`), where the arrows move a mark and Space or
//    Enter press the marked cell. With Ctrl, Alt or Meta held a key is a
//    shortcut and no move.
// 6. `terminate` ends the program at once; no handler runs after it.
// 7. Chance is handed in by whoever starts the program: the front ends use
//    the seeded random source, the replay driver and the tests script it.
// 8. `showError` comes only from `FormCreate`, and at most once: a picture
//    that cannot be read, before the window is first shown, so its box has
//    no window behind it. Started with VELMARO_EXIT_AFTER_FIRST_PAINT=1 in
//    the environment (installers, tests, benchmarks: no person at the
//    screen), a desktop front end writes the message to stderr as one line
//    in place of the box, and once its first paint is out it writes "first
//    frame" to stdout and quits: status 1 when it showed an error, else 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro {

// The one key the game itself knows: Esc ends the program.
inline constexpr std::uint16_t kKeyEscape = 27;

// A picture read from a bitmap file: 32-bit pixels 0xffRRGGBB, top row first.
struct TBitmap {
  std::string name;  // the file it was read from
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool loaded() const { return width > 0 && height > 0; }
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Reads the bitmap file `file` (a bare name, from the working directory)
  // into `into`. On failure leaves `into` empty, describes the problem in
  // `problem` and returns false.
  virtual bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) = 0;
  // Draws `bitmap` opaque, at its own size, top-left corner at (x, y).
  virtual void draw(const TBitmap& bitmap, int x, int y) = 0;
  virtual void setLabel2(std::string_view text) = 0;
  virtual void enableButton3(bool enabled) = 0;
  // The standard error message box.
  virtual void showError(std::string_view message) = 0;
  // Ends the program at once.
  virtual void terminate() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform real number in [0, 1).
  virtual double random() = 0;
  // Starts a fresh stream from the clock.
  virtual void randomize() = 0;
};

}  // namespace velmaro

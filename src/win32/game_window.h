#pragma once
// The game's window on Windows: lays out the controls from the layout table,
// hands the window's messages to the kit's form host, and shows the canvas
// the game draws on, which lives in a DIB section.

#include <windows.h>

#include <array>
#include <memory>
#include <string>

#include "kit/desktop_form_host.h"
#include "win32/accessible_board.h"
#include "win32/dib_section.h"

namespace velmaro {

// The DIB section comes first so that the canvas can be handed its memory.
class GameWindow final : private DibSection, public DesktopFormHost {
 public:
  // The game draws its chances from `chance`, which outlives the window.
  GameWindow(HINSTANCE instance, RandomSource& chance);
  ~GameWindow() override;

  void show(int how);

 protected:
  // FormHost
  void showLabel2(std::string_view text) override;
  void enableButton(layout::ControlId button, bool enabled) override;
  bool buttonHasFocus(layout::ControlId button) const override;
  void showErrorBox(std::string_view message) override;
  void endProgram() override;
  void quit(int status) override;

 private:
  static LRESULT CALLBACK formProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK buttonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                     DWORD_PTR self);
  LRESULT onMessage(UINT message, WPARAM wparam, LPARAM lparam);
  bool onButtonKey(layout::ControlId button, WPARAM key);
  void layOut(HINSTANCE instance);
  // Sizes the frame, the controls, their fonts and the canvas for `dpi`.
  void scaleTo(UINT dpi);
  void placeControls();
  RECT onScreen(const layout::Rect& part) const;
  // Shows `part` of the canvas on `dc`: the scaled one, on a dense screen.
  void showCanvas(HDC dc, const RECT& part);
  void chooseTextColour();
  void paint();
  void mouseDown(LPARAM at);
  void command(int id);
  // Shows and tells what an event came to.
  void apply(const EventAnswer& answer);
  // A key pressed while `focus` has the focus: true when the game took it.
  bool keyDown(FocusStop focus, WPARAM code);
  void drawMark(HDC dc);
  void showMark();
  // Tab from `from`, a button or the board.
  void moveFocus(FocusStop from, bool backwards);
  HWND stop(FocusStop at) const { return at.isBoard() ? window_ : control(*at.button); }
  void fitLabel2();
  void describeButtons();
  void makeTooltips();
  HWND control(layout::ControlId id) const { return controls_[id]; }

  HWND window_ = nullptr;
  std::array<HWND, layout::kControls.size()> controls_{};
  std::array<HFONT, layout::kControls.size()> fonts_{};
  HBRUSH background_ = nullptr;
  COLORREF text_ = 0;
  UINT dpi_ = 96;
  double scale_ = 1;
  std::unique_ptr<DibSection> dense_;         // the scaled canvas as shown, on a dense screen
  HWND lastFocus_ = nullptr;                  // the control that gets the focus back when the window is activated
  std::array<std::wstring, 4> descriptions_;  // by button, layout::kButton1..kButton4
  HWND tooltip_ = nullptr;
  AccessibleBoard board_;
};

// The standard error message box.
void showErrorBox(HWND owner, std::string_view message);

}  // namespace velmaro

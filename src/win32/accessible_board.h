#pragma once
// The board as screen readers see it: the window's client area answers
// for itself as a table of nine cells, each named by its place and what the
// screen shows there, with the cells' pictures as their places on the
// screen. A cell whose name changes says so once the event that drew it is
// done, and Label2 says when the result appears or changes, as a polite
// live region.

#include <windows.h>

#include <string>
#include <string_view>

#include "app/main_window.h"
#include "kit/board_focus.h"
#include "kit/cell_view.h"
#include "kit/event_answer.h"
#include "kit/language.h"
#include "win32/kept_interfaces.h"

namespace velmaro {

class BoardObject;

class AccessibleBoard {
 public:
  // `cells`, `form` (whose pictures give the cells' sizes) and the board's
  // `mark` outlive the board; its words are in `language`.
  AccessibleBoard(const CellView& cells, const TForm1& form, const BoardFocus& mark, layout::Language language);
  ~AccessibleBoard();
  AccessibleBoard(const AccessibleBoard&) = delete;
  AccessibleBoard& operator=(const AccessibleBoard&) = delete;

  // Once the window is made; the board makes its live region in it, and
  // lets go of both when the window is destroyed. COM is started on the window's thread only when
  // a screen reader first asks the window for an object: a game no reader
  // looks at never loads it.
  void attach(HWND window);
  void detach();
  // The window shows the layout `scale` device pixels a layout pixel: the
  // cells' places on the screen follow.
  void setScale(double scale);
  // The window's messages that are the board's: the request for its client
  // area's accessible object, and the board's own note to tell of the focus.
  bool answer(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // A reader's request to `button` for its object: the system's own, with
  // `description` as its description. False for any other message.
  bool answerButton(HWND button, const std::wstring& description, UINT message, WPARAM wparam, LPARAM lparam,
                    LRESULT& result);
  // An event is done: tells readers what the kit's answer says of it.
  void answered(const EventAnswer& answer);
  // The window gained or lost the focus, or the board's mark moved.
  void followMark();

 private:
  // Readers hear that the cell with the focus has it, and is selected.
  void tellFocus();
  // The first request from a reader: COM on this thread, and the said text
  // made a polite live region.
  void serveReaders();

  BoardObject* object_ = nullptr;
  HWND window_ = nullptr;
  HWND said_ = nullptr;   // the live region: the last thing said
  bool serving_ = false;  // COM is started and the said text is a live region
  KeptInterfaces kept_;
  const BoardFocus& mark_;
  int focused_ = 0;  // the cell readers were last told has the focus; 0: none
};

}  // namespace velmaro

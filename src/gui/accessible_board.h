#pragma once
// What assistive technology sees of the game: the application and its
// window named by the window's caption, the window a frame that holds the
// controls and the board, a 3 x 3 table of cells named by their places and
// what they show; Label2 as a notification that says what each event came
// to (a turn's marks in the order played, a result, a new game); and on each
// button, what it does, as its description and tooltip. It reads the cells
// and the form, and tells what the kit's answer to each event says.

#include <QString>
#include <array>

#include "app/main_window.h"
#include "kit/board_focus.h"
#include "kit/cell_view.h"
#include "kit/event_answer.h"
#include "kit/language.h"

class QAccessibleInterface;
class QWidget;

namespace velmaro {

class MarkFollower;

// The object name of the board's stop of the focus, by which its
// accessible interface, the board, is made.
inline constexpr const char* kBoardStopName = "Board";

class AccessibleGame {
 public:
  // Before the window's controls are laid out: their interfaces are made
  // as they are first asked for, and Label2's must be the notification.
  // `window` shows `cells` and `form` (whose pictures give the cells'
  // sizes), and the board's `mark`; all four outlive this.
  AccessibleGame(QWidget& window, const CellView& cells, const TForm1& form, const BoardFocus& mark,
                 layout::Language language);
  ~AccessibleGame();
  AccessibleGame(const AccessibleGame&) = delete;
  AccessibleGame& operator=(const AccessibleGame&) = delete;

  // Once the controls are laid out: the buttons by their ids, Label2, and
  // the board's stop of the focus.
  void laidOut(const std::array<QWidget*, 4>& buttons, QWidget* label2, QWidget* boardStop);
  // An event is done: the cells it renamed say so, and what it says is
  // announced.
  void answered(const EventAnswer& answer);

  QWidget& window() const { return window_; }
  const CellView& cells() const { return cells_; }
  const TForm1& form() const { return form_; }
  const BoardFocus& mark() const { return mark_; }
  layout::Language language() const { return language_; }
  // The board's table, the interface of the board's stop of the focus.
  QAccessibleInterface* board() const;
  // What Label2 says to a screen reader: what the last event that said
  // anything came to.
  const QString& announcement() const { return announcement_; }

 private:
  QWidget& window_;
  const CellView& cells_;
  const TForm1& form_;
  const BoardFocus& mark_;
  layout::Language language_;
  QWidget* label2_ = nullptr;
  QWidget* boardStop_ = nullptr;
  MarkFollower* follower_ = nullptr;  // owned by the board's stop
  QString announcement_;
};

}  // namespace velmaro

#pragma once
// What assistive technology sees of the game: the application and its
// window named by the window's caption, the window a frame that holds the
// controls and the board, a 3 x 3 table of cells named by their places and
// what they show; Label2 as a notification that says each result with the
// marks of the turn that brought it; and on each variant button, what its
// game is, as its description and tooltip.

#include <QString>
#include <array>
#include <string>

class QAccessibleInterface;

namespace velmaro {

class GameWindow;

// The object name of the board's stop of the focus, by which its
// accessible interface, the board, is made.
inline constexpr const char* kBoardStopName = "Board";

class AccessibleGame {
 public:
  // Before the window's controls are laid out: their interfaces are made
  // as they are first asked for, and Label2's must be the notification.
  explicit AccessibleGame(GameWindow& window);
  ~AccessibleGame();
  AccessibleGame(const AccessibleGame&) = delete;
  AccessibleGame& operator=(const AccessibleGame&) = delete;

  // Once the controls are laid out.
  void laidOut();
  // The game drew on the canvas: the cells' names follow once the turn is done.
  void drawn();
  // Label2 has its new text: a result is announced.
  void resultShown();

  GameWindow& window() const { return window_; }
  // The board's table, the interface of the board's stop of the focus.
  QAccessibleInterface* board() const;
  // What Label2 says to a screen reader: the last result with its turn's marks.
  const QString& announcement() const { return announcement_; }

 private:
  void settle();

  GameWindow& window_;
  std::string settled_;  // the cells as they were when the last turn was done
  bool settling_ = false;
  QString announcement_;
};

}  // namespace velmaro

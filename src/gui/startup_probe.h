#pragma once
// Watching the game start without a person at the screen, for installers and
// tests. With VELMARO_EXIT_AFTER_FIRST_PAINT=1 in the environment, main()
// hands the window this probe's error box, which writes each message to
// stderr as one line in place of the message box, and the program quits by
// itself once the window has painted for the first time, writing "first
// frame" to stdout as that paint is out: status 0 when the start-up showed no
// error, 1 when it did.

#include <QObject>

#include "gui/game_window.h"

namespace velmaro {

class StartupProbe final : public QObject {
 public:
  // Whether the environment asks for the probe.
  static bool requested();

  GameWindow::ErrorBox errorBox();
  // Quits the application after the first paint of `window`.
  void quitAfterFirstPaint(QWidget& window);
  bool errorShown() const { return errorShown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool errorShown_ = false;
};

}  // namespace velmaro

// velmaro-startup: the game's start-up, from process start to the first
// painted frame of its window, then quits. With --bare it opens a plain
// QWidget of the same size instead, the reference for what any window costs;
// with --bare-button the same widget with one push button, the reference for
// what any window with text costs (the first text loads the fonts).

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>
#include <cstring>

#include "gui/game_window.h"

namespace {

class QuitAfterPaint final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool bare = argc > 1 && std::strncmp(argv[1], "--bare", 6) == 0;
  const bool button = argc > 1 && std::strcmp(argv[1], "--bare-button") == 0;
  QApplication app(argc, argv);
  QuitAfterPaint quit;
  if (bare) {
    QWidget window;
    window.resize(340, 480);
    if (button) (new QPushButton("Пасс", &window))->setGeometry(208, 335, 113, 33);
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
  }
  QApplication::setApplicationName("Orvex");
  velmaro::GameWindow window;
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}

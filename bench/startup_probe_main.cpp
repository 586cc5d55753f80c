// velmaro-startup: the game's start-up, from process start to the first
// painted frame of its window, then quits. With --bare it opens a plain
// QWidget of the same size instead, the reference for what any window costs.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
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
  const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
  QApplication app(argc, argv);
  QuitAfterPaint quit;
  if (bare) {
    QWidget window;
    window.resize(340, 480);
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

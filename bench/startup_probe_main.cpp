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
#include "kit/layout.h"
#include "kit/seeded_random.h"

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
    using namespace velmaro::layout;
    window.resize(kFrame.width, kFrame.height);
    if (button) {
      const Control& pass = kControls[kButton3];
      (new QPushButton(QString::fromUtf8(pass.text.data(), pass.text.size()), &window))
          ->setGeometry(pass.place.x, pass.place.y, pass.place.width, pass.place.height);
    }
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
  }
  QApplication::setApplicationName(QString::fromUtf8(velmaro::layout::kApplicationTitle.data()));
  velmaro::SeededRandom chance;
  velmaro::GameWindow window(chance);
  window.installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}

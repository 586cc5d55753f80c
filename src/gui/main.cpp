#include <QApplication>

#include "gui/game_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvex");
  velmaro::GameWindow window;
  window.show();
  return QApplication::exec();
}

#include <QApplication>

#include "gui/game_window.h"
#include "gui/startup_probe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvex");

  velmaro::StartupProbe probe;
  const bool probing = velmaro::StartupProbe::requested();
  velmaro::GameWindow window(probing ? probe.errorBox() : velmaro::GameWindow::ErrorBox{});
  if (probing) probe.quitAfterFirstPaint(window);
  window.show();
  return QApplication::exec();
}

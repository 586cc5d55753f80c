#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdio>

#include "gui/display_check.h"
#include "gui/game_window.h"
#include "gui/startup_probe.h"
#include "kit/layout.h"
#include "kit/seeded_random.h"

namespace {

// The window's icon, in every size rendered into the resources at build time
// (packaging/icon).
QIcon gameIcon() {
  QIcon icon;
  const QDir sizes(":/icon");
  for (const QString& file : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(file));
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (!velmaro::displayNamed(argc, argv)) {
    std::fputs(velmaro::kNoDisplay, stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(velmaro::layout::kApplicationTitle.data()));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName("org.velmaro.Velmaro");
  QApplication::setWindowIcon(gameIcon());

  velmaro::SeededRandom chance;
  velmaro::StartupProbe probe;
  const bool probing = velmaro::StartupProbe::requested();
  velmaro::GameWindow window(chance, probing ? probe.errorBox() : velmaro::GameWindow::ErrorBox{});
  if (probing) probe.quitAfterFirstPaint(window);
  window.show();
  return QApplication::exec();
}

#include <QApplication>
#include <QImageReader>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "gui/display_check.h"
#include "gui/game_window.h"
#include "gui/startup_probe.h"
#include "kit/layout.h"
#include "kit/seeded_random.h"

namespace {

// The window's icon: one of the sizes rendered into the resources at build
// time (packaging/icon), read by Qt's own PNG reader. A reader that may guess
// the format loads every image-format plug-in first; the desktop's menu and
// dock take the icon from the icon theme, in all sizes.
QIcon gameIcon() {
  QImageReader png(":/icon/velmaro-64.png", "PNG");
  png.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(png.read()));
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

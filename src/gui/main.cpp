#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

#include "gui/display_check.h"
#include "gui/game_window.h"
#include "kit/layout.h"
#include "kit/seeded_random.h"
#include "window_icon.h"

namespace {

// The window's icon, from the pixels compiled into the game (packaging/icon):
// reading an image file would first look through Qt's image-format plug-ins.
// The desktop's menu and dock take the icon from the icon theme, in all sizes.
QIcon gameIcon() {
  return QIcon(
      QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(velmaro::kWindowIconPixels), velmaro::kWindowIconSide,
                                velmaro::kWindowIconSide, QImage::Format_ARGB32_Premultiplied)));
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
  velmaro::GameWindow window(chance);
  window.show();
  return QApplication::exec();
}

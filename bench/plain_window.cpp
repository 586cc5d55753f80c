// plain-window: the game's window as a plain Qt program would build it, the
// reference for what such a window costs to start. Four push buttons and two
// labels with the game's texts, places and fonts (the default family), and a
// 3 x 3 board painted with QPainter; no game code, no pictures, no icon.
// With VELMARO_EXIT_AFTER_FIRST_PAINT=1 it writes "first frame" to stdout
// once its first paint is out, and quits, through the game's own start-up
// probe.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "kit/layout.h"
#include "kit/startup_probe.h"

namespace {

using namespace velmaro::layout;

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QFont fontOf(Font f) {
  QFont font;
  font.setPixelSize(f.pixels);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  return font;
}

class PlainWindow final : public QWidget {
 public:
  PlainWindow() {
    setWindowTitle(text(kCaption));
    move(kFrame.x, kFrame.y);
    resize(kFrame.width, kFrame.height);
    setFont(fontOf(kWindowFont));
    for (const Control& c : kControls) {
      QWidget* w = c.kind == Kind::button ? static_cast<QWidget*>(new QPushButton(text(c.text), this))
                                          : new QLabel(text(c.text), this);
      w->setFont(fontOf(c.font));
      if (c.place.width > 0)
        w->setGeometry(c.place.x, c.place.y, c.place.width, c.place.height);
      else
        w->move(c.place.x, c.place.y);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(kBackground.r, kBackground.g, kBackground.b));
    p.fillRect(20, 60, 300, 270, QColor(250, 247, 236));
    p.setPen(QPen(QColor(70, 92, 84), 3));
    for (int i = 1; i < 3; ++i) {
      p.drawLine(30 + i * 88, 70, 30 + i * 88, 320);
      p.drawLine(30, 70 + i * 83, 310, 70 + i * 83);
    }
    // Queued, so that this paint is out first.
    if (probe_.waitsForFirstFrame()) QTimer::singleShot(0, this, [this] { firstFrameOut(); });
  }

  void firstFrameOut() {
    if (probe_.painted()) QCoreApplication::exit(probe_.exitStatus());
  }

 private:
  velmaro::StartupProbe probe_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainWindow window;
  window.show();
  return QApplication::exec();
}

// Looks at the real Qt window, offscreen or on an X screen, and prints what
// it shows as the conformance rows (conformance/expected_rows.h): each
// control's place, text, font and place in the tab order, the colours as
// drawn, where the focus is after each button press, the outcomes' texts in
// Label2, and the error box for a missing picture.
// Usage: gui_window_probe MISSING_PICTURE, in the folder with the pictures.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <string>

#include "board/screen_places.h"
#include "gui/game_window.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

void row(const QString& subject, const char* field, const QString& values) {
  const QString line = subject + ' ' + field + (values.isEmpty() ? "" : " " + values) + '\n';
  std::fputs(line.toUtf8().constData(), stdout);
}

QString rgb(QRgb c) { return QString("%1 %2 %3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

// The control with the focus; Form1 for the window itself or nothing.
QString nameOf(const QWidget* w) { return w && !w->objectName().isEmpty() ? w->objectName() : QString("Form1"); }

// The control's text colour as drawn (its darkest pixel) and the colour
// behind it (its most common one).
void colours(const QString& name, const QImage& part) {
  std::map<QRgb, int> counts;
  QRgb darkest = qRgb(255, 255, 255);
  for (int y = 0; y < part.height(); ++y)
    for (int x = 0; x < part.width(); ++x) {
      const QRgb p = part.pixel(x, y) | 0xff000000u;
      ++counts[p];
      if (qRed(p) + qGreen(p) + qBlue(p) < qRed(darkest) + qGreen(darkest) + qBlue(darkest)) darkest = p;
    }
  QRgb most = 0;
  for (const auto& [colour, n] : counts)
    if (n > counts[most]) most = colour;
  row(name, "colour", rgb(darkest));
  row(name, "background", rgb(most));
}

void controls(GameWindow& window) {
  const QImage shown = window.grab().toImage();
  row("Form1", "caption", window.windowTitle());
  row("Form1", "background", rgb(shown.pixel(3, 3)));
  // The buttons in the order Tab walks them from the window.
  QList<QWidget*> stops;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && !stops.contains(w)) stops << w;
  for (std::size_t id = 0; id < kControls.size(); ++id) {
    const bool isButton = kControls[id].kind == Kind::button;
    QWidget* c = isButton ? static_cast<QWidget*>(window.button(static_cast<ControlId>(id)))
                          : window.label(static_cast<ControlId>(id));
    const QRect g = c->geometry();
    const QString text = isButton ? static_cast<QPushButton*>(c)->text() : static_cast<QLabel*>(c)->text();
    const bool fits = !isButton && c->size() == c->sizeHint();
    row(c->objectName(), "place",
        fits ? QString("%1 %2 fits").arg(g.x()).arg(g.y())
             : QString("%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()));
    row(c->objectName(), "text", text);
    const QFont f = c->font();
    row(c->objectName(), "font",
        QString("%1 %2 %3")
            .arg(f.pixelSize())
            .arg(f.bold() ? "bold" : "regular")
            .arg(f.italic() ? "italic" : "upright"));
    row(c->objectName(), "tab", QString::number(stops.indexOf(c)));
    // The grab is at device pixels, the places in Qt's.
    const qreal ratio = shown.devicePixelRatio();
    if (!isButton && !text.isEmpty())
      colours(c->objectName(), shown.copy(QRectF(g.topLeft() * ratio, g.size() * ratio).toRect()));
  }
}

// Each button pressed with the mouse in tab order, from a fresh window:
// the three new games, then the pass in the last of them.
void focusAfterPresses(GameWindow& window) {
  row("Form1", "focus", nameOf(QApplication::focusWidget()));
  for (ControlId b : kTabOrder) {
    QTest::mouseClick(window.button(b), Qt::LeftButton);
    QTest::qWait(20);
    row(window.button(b)->objectName(), "focus-after", nameOf(QApplication::focusWidget()));
  }
}

// The classic game's three outcomes, each from a position set by hand and
// the player's last cross at cell k.
void outcomes(GameWindow& window) {
  const struct {
    const char* field;
    const char* board;  // k = 1..9
    int k;
  } games[] = {
      {"says-1", "120120000", 7},  // the cross completes row 1
      {"says-2", "110220000", 9},  // the computer completes column 2
      {"says-3", "112221120", 9},  // the last cell, no line
  };
  for (const auto& g : games) {
    QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
    window.form().opener = kPlayerOpened;
    for (int k = 1; k <= 9; ++k) window.form().board[k] = static_cast<std::uint8_t>(g.board[k - 1] - '0');
    const Point p = pressPointOf(g.k);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(p.x, p.y));
    row("Label2", g.field, window.label(kLabel2)->text());
  }
}

// The standard box, as the program shows it when `missing` cannot be read.
void errorBox(const QString& missing) {
  QTemporaryDir folder;
  for (const QString& file : QDir().entryList({"tic*.bmp"}))
    if (file != missing) QFile::copy(file, folder.filePath(file));
  const QString home = QDir::currentPath();
  QDir::setCurrent(folder.path());
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      row("box", "title", box->windowTitle());
      row("box", "message", box->text().section(": ", 0, 0));
      box->accept();
    }
  });
  closer.start(20);
  ScriptedRandom chance;
  GameWindow window(chance);
  closer.stop();
  QDir::setCurrent(home);
}

}  // namespace
}  // namespace velmaro

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // As the game's main() names the application.
  QApplication::setApplicationName(QString::fromUtf8(velmaro::layout::kApplicationTitle.data()));
  velmaro::ScriptedRandom chance;
  for (int i = 0; i < 1000; ++i) chance.add(0.5);
  velmaro::GameWindow window(
      chance, [](QWidget*, const QString& m) { std::fprintf(stderr, "error: %s\n", m.toUtf8().constData()); });
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) {
    std::fputs("the window did not become active\n", stderr);
    return 1;
  }
  velmaro::controls(window);
  velmaro::focusAfterPresses(window);
  velmaro::outcomes(window);
  velmaro::errorBox(argc > 1 ? QString::fromUtf8(argv[1]) : QString());
  return 0;
}

#include "gui/game_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "kit/key_codes.h"
#include "kit/screen_scale.h"
#include "kit/text_colour.h"

namespace velmaro {
namespace {

QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QColor colour(layout::Rgb c) { return QColor(c.r, c.g, c.b); }

// The families the window's texts are set in, best first, as far as they are
// installed: asking for one that is not costs a font substitution per text.
// Looked up once; with none of them installed, the toolkit's own font.
const QStringList& installedFamilies() {
  static const QStringList families = [] {
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    auto add = [&](std::string_view family) {
      if (installed.contains(text(family), Qt::CaseInsensitive)) found << text(family);
    };
    add(layout::kFontFamily);
    for (std::string_view family : layout::kFontFallbacks) add(family);
    return found;
  }();
  return families;
}

QFont gameFont(layout::Font font) {
  QFont f;
  if (!installedFamilies().isEmpty()) f.setFamilies(installedFamilies());
  f.setPixelSize(font.pixels);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

QRect qRect(layout::Rect r) { return QRect(r.x, r.y, r.width, r.height); }

// A key press as the window takes it: the game's key rule first, then the
// board's keys, whatever has the focus (`onBoard`: the board itself). True
// when the game took the key (Esc) or the board played it, and Qt does
// nothing more with it. With Ctrl, Alt or Meta held a digit is a shortcut,
// no move.
bool gameTakes(FormHost& host, std::optional<layout::ControlId> focus, QEvent* event, bool onBoard = false) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  const std::uint16_t code = virtualKey(press->key(), press->modifiers());
  if (host.key(focus, code)) return true;
  if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return host.boardKey(onBoard, code);
}

// The board as the last stop of the focus, after the buttons: while it has
// the focus it shows a frame over the marked cell, drawn over the canvas and
// no part of it, and it is as large as that frame. Its keys are the
// window's own (FormKeyDown); presses go through it to the window.
class BoardStop final : public QWidget {
 public:
  BoardStop(QWidget* parent, FormHost& host) : QWidget(parent), host_(host) {
    setObjectName(kBoardStopName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    follow();
  }

 protected:
  bool event(QEvent* event) override {
    if (gameTakes(host_, std::nullopt, event, true)) {
      follow();
      return true;
    }
    return QWidget::event(event);
  }

  // Qt repaints a widget as it gains or loses the focus.
  void paintEvent(QPaintEvent*) override {
    if (!hasFocus()) return;
    QPainter p(this);
    const int t = kMarkThickness;
    const QColor c = colour(kMarkColour);
    for (const layout::Rect& side : frameSides({0, 0, width(), height()}, t))
      p.fillRect(side.x, side.y, side.width, side.height, c);
  }

 private:
  void follow() { setGeometry(qRect(host_.boardFocus().markPlace())); }

  FormHost& host_;
};

// A push button that hands every key pressed on it, Tab included, to the
// game first; then Return and keypad Enter press it as Space does, once for
// each press of the key. Its presses, enabled or not, are its own.
class GameButton final : public QPushButton {
 public:
  GameButton(const QString& text, QWidget* parent, FormHost& host, layout::ControlId id)
      : QPushButton(text, parent), host_(host), id_(id) {
    setAttribute(Qt::WA_NoMousePropagation);
  }

 protected:
  // Here rather than in keyPressEvent, which Qt does not call for Tab.
  bool event(QEvent* event) override {
    if (gameTakes(host_, id_, event)) return true;
    if (event->type() == QEvent::KeyPress) {
      const auto* press = static_cast<QKeyEvent*>(event);
      if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
        if (!press->isAutoRepeat()) animateClick();
        return true;
      }
    }
    return QPushButton::event(event);
  }

 private:
  FormHost& host_;
  layout::ControlId id_;
};

}  // namespace

GameWindow::GameWindow(RandomSource& chance, ErrorBox errorBox)
    : FormHost(chance),
      errorBox_(errorBox ? std::move(errorBox) : ErrorBox([](QWidget* parent, const QString& m) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(), m);
      })),
      view_(reinterpret_cast<const uchar*>(canvas().pixels()), Canvas::kWidth, Canvas::kHeight, Canvas::kWidth * 4,
            QImage::Format_RGB32) {
  // The new frame is fitted once Qt has seen what came with it: a window
  // maximized in the same breath keeps its size.
  frameWatch_ = std::make_unique<FrameExtentsWatch>(*this, [this](QSize frame) {
    toldFrame_ = frame;
    QTimer::singleShot(50, this, [this] { fitFrame(); });
  });
  access_ = std::make_unique<AccessibleGame>(*this);
  layOut();
  access_->laidOut();
  createForm();
}

QPushButton* GameWindow::button(layout::ControlId id) const { return static_cast<QPushButton*>(controls_[id]); }
QLabel* GameWindow::label(layout::ControlId id) const { return static_cast<QLabel*>(controls_[id]); }

void GameWindow::layOut() {
  using namespace layout;
  setWindowTitle(text(kCaption));
  placeOnItsScreen();
  resize(kFrame.width, kFrame.height);
  setFont(gameFont(kWindowFont));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour(kBackground));
  setPalette(pal);
  setAutoFillBackground(true);

  for (ControlId id : {kButton1, kButton2, kButton3, kButton4}) {
    const Control& c = kControls[id];
    auto* b = new GameButton(text(c.text), this, *this, id);
    b->setObjectName(text(c.name));
    b->setGeometry(qRect(c.place));
    b->setFont(gameFont(c.font));
    connect(b, &QPushButton::clicked, this, [this, id] { click(id); });
    controls_[id] = b;
  }
  for (std::size_t i = 1; i < kTabOrder.size(); ++i) setTabOrder(button(kTabOrder[i - 1]), button(kTabOrder[i]));
  board_ = new BoardStop(this, *this);
  setTabOrder(button(kTabOrder.back()), board_);

  for (ControlId id : {kLabel2, kLabel1}) {
    const Control& c = kControls[id];
    auto* l = new QLabel(text(c.text), this);
    l->setObjectName(text(c.name));
    l->setFont(gameFont(c.font));
    if (c.place.width > 0)
      l->setGeometry(qRect(c.place));
    else
      l->move(c.place.x, c.place.y);
    // A press on a label is the label's, not the board's.
    l->setAttribute(Qt::WA_NoMousePropagation);
    controls_[id] = l;
  }
  label(kLabel2)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label(kLabel2)->adjustSize();
  colourLabelText();
}

// The window goes to its place in the layout when it is wholly on the screen
// it opens on there (the one at that place, or else the primary one), and
// otherwise to the nearest place where it is: on a small screen, or one
// scaled up, the buttons and the result below the board stay in sight.
void GameWindow::placeOnItsScreen() {
  const QPoint place(layout::kFrame.x, layout::kFrame.y);
  const QScreen* opensOn = QGuiApplication::screenAt(place);
  if (opensOn == nullptr) opensOn = screen();
  if (opensOn == nullptr) {
    move(place);
    return;
  }
  const QRect free = opensOn->availableGeometry();
  const ScreenPoint at = placeOnScreen(layout::kFrame, {free.x(), free.y(), free.width(), free.height()});
  move(at.x, at.y);
}

// The labels' text in the system's window-text colour while that reads on
// the light green, in black when it does not (a dark desktop theme). The
// buttons keep the theme's colours.
void GameWindow::colourLabelText() {
  const QColor system = QApplication::palette(label(layout::kLabel1)).color(QPalette::WindowText);
  const layout::Rgb chosen =
      readableText({static_cast<std::uint8_t>(system.red()), static_cast<std::uint8_t>(system.green()),
                    static_cast<std::uint8_t>(system.blue())});
  for (layout::ControlId id : {layout::kLabel1, layout::kLabel2}) {
    QPalette pal = label(id)->palette();
    pal.setColor(QPalette::WindowText, colour(chosen));
    label(id)->setPalette(pal);
  }
}

void GameWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new desktop theme reaches the window as a change of its palette.
  if (event->type() == QEvent::PaletteChange && controls_[layout::kLabel1] != nullptr) colourLabelText();
}

// The outer size, frame included, is 340 x 480. A window manager that puts
// a frame round the window tells its size only after the window is shown,
// and tells again when it changes (another theme, decorations turned off),
// each time moving the window within its frame; so the frame is fitted then,
// whenever its share of the outer size differs from the one last fitted.
// Only while the window has the size fitted last: a window maximized, or
// resized by the user or by the window manager, keeps its size.
// The frame the window manager last told, where it tells it; else Qt's.
// The window manager's frame is in device pixels: in Qt's, rounded up, so
// that the window with its frame is never larger than the layout's.
void GameWindow::fitFrame() {
  if (!toldFrame_.isValid()) return fitFrame(frameGeometry().size() - size());
  const double ratio = devicePixelRatioF();
  fitFrame(QSize(static_cast<int>(std::ceil(toldFrame_.width() / ratio - kSameScale)),
                 static_cast<int>(std::ceil(toldFrame_.height() / ratio - kSameScale))));
}

void GameWindow::fitFrame(QSize frame) {
  const QSize outer(layout::kFrame.width, layout::kFrame.height);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (frame == fittedFrame_ || size() != outer - fittedFrame_) return;
  fittedFrame_ = frame;
  resize(outer - frame);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Moved to a screen of another density, the window is drawn for it.
  if (QWindow* handle = windowHandle(); handle && !screenWatched_) {
    screenWatched_ = true;
    connect(handle, &QWindow::screenChanged, this, [this] { followScale(); });
  }
  // Where the frame is known at once (Wayland's decorations), after the
  // show has settled.
  QTimer::singleShot(0, this, [this] { fitFrame(); });
}

void GameWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  fitFrame();
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fitFrame();
}

// Qt is asked in its own pixels, the layout's: on a dense screen the part's
// edges fall between them, and one more all round holds every device pixel
// the dense canvas drew on.
void GameWindow::showDrawn(const layout::Rect& part, const layout::Rect&) {
  update(scale_ > 1 ? qRect(part).adjusted(-1, -1, 1, 1) : qRect(part));
  access_->drawn();
}

void GameWindow::setLabel2(std::string_view text) {
  QLabel* label2 = label(layout::kLabel2);
  label2->setText(velmaro::text(text));
  label2->adjustSize();
  access_->resultShown();
}

void GameWindow::enableButton(layout::ControlId id, bool enabled) { button(id)->setEnabled(enabled); }

void GameWindow::passFocus(layout::ControlId from, layout::ControlId to) {
  if (button(from)->hasFocus()) button(to)->setFocus(Qt::TabFocusReason);
}

void GameWindow::showErrorBox(std::string_view message) { errorBox_(this, text(message)); }

void GameWindow::endProgram() {
  close();
  QCoreApplication::exit(0);
}

void GameWindow::quit(int status) { QCoreApplication::exit(status); }

// The canvas for the window's device pixel ratio; a new ratio (another
// screen, another scale on this one) repaints the whole window on a canvas
// of its own.
void GameWindow::followScale() {
  const double ratio = devicePixelRatioF();
  if (ratio == scale_) return;
  scale_ = ratio;
  setScale(ratio);
  update();
}

void GameWindow::paintEvent(QPaintEvent*) {
  followScale();
  paint();
  QPainter p(this);
  if (const ScaledCanvas* dense = scaledCanvas()) {
    // An image of the same density as the window: Qt copies it pixel for
    // pixel, with no smoothing.
    QImage shown(reinterpret_cast<const uchar*>(dense->pixels()), dense->width(), dense->height(), dense->width() * 4,
                 QImage::Format_RGB32);
    shown.setDevicePixelRatio(dense->scale());
    p.drawImage(QPointF(0, 0), shown);
  } else {
    p.drawImage(0, 0, view_);
  }
  // Queued, so that this paint is out first.
  if (waitsForFirstFrame()) QTimer::singleShot(0, this, [this] { painted(); });
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = layoutPoint(event->position());
  press(at.x(), at.y());
}

// The layout pixel a press at `at` (in Qt's pixels) is on: on a dense
// screen, the one the canvas shows on the device pixel pressed, so that a
// press lands on the cell drawn under it.
QPoint GameWindow::layoutPoint(QPointF at) const {
  if (scale_ <= 1) return at.toPoint();
  auto along = [this](double qtPixels) {
    return layoutPixel(static_cast<int>(std::floor(qtPixels * scale_ + kSameScale)), scale_);
  };
  return QPoint(along(at.x()), along(at.y()));
}

// The window's own keys, while no button has the focus; a key a button
// leaves to Qt comes here too, and is not the window's. Where Qt tells of
// it (6.6 on), a new scale on the same screen too.
bool GameWindow::event(QEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
  if (event->type() == QEvent::DevicePixelRatioChange) followScale();
#endif
  const bool own = focusWidget() == nullptr || focusWidget() == this;
  if (own && gameTakes(*this, std::nullopt, event)) return true;
  return QWidget::event(event);
}

std::uint16_t virtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if ((modifiers & Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<std::uint16_t>(kKeyNumpad0 + (qtKey - Qt::Key_0));
  return virtualKey(qtKey);
}

std::uint16_t virtualKey(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<std::uint16_t>(qtKey);  // the same codes
  switch (qtKey) {
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: return 0;
  }
}

}  // namespace velmaro

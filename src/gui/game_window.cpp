#include "gui/game_window.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "gui/qt_text.h"
#include "kit/key_codes.h"
#include "kit/screen_scale.h"
#include "kit/text_colour.h"

namespace velmaro {
namespace {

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

// `font` on a window `fit` times the layout's size.
QFont gameFont(layout::Font font, double fit) {
  QFont f;
  if (!installedFamilies().isEmpty()) f.setFamilies(installedFamilies());
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixels * fit))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

QRect qRect(layout::Rect r) { return QRect(r.x, r.y, r.width, r.height); }

// A place of the layout on a window `fit` times the layout's size, in Qt's pixels.
QRect qRect(layout::Rect r, double fit) { return qRect(fit == 1 ? r : scaledRect(r, fit)); }

// A frame `thickness` wide just inside `widget`'s edge, in the colour of the
// board's mark: the focus as the window shows it, on the board and on the
// buttons alike.
void drawFocusFrame(QWidget& widget, int thickness) {
  QPainter p(&widget);
  const QColor c = colour(kMarkColour);
  for (const layout::Rect& side : frameSides({0, 0, widget.width(), widget.height()}, thickness))
    p.fillRect(side.x, side.y, side.width, side.height, c);
}

// The window's size as a share of the layout's on `screen`: 1 where the
// layout fits its free area, else as large as fits (never below the
// layout's own pixels).
double fitOn(const QScreen& screen) {
  const QRect free = screen.availableGeometry();
  const double fits = std::min({1.0, static_cast<double>(free.width()) / layout::kFrame.width,
                                static_cast<double>(free.height()) / layout::kFrame.height});
  return std::max(fits, 1 / screen.devicePixelRatio());
}

// The modifier keys held, as the kit's flags.
unsigned heldKeys(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? kShiftHeld : 0u) | (modifiers & Qt::ControlModifier ? kControlHeld : 0u) |
         (modifiers & Qt::AltModifier ? kAltHeld : 0u) | (modifiers & Qt::MetaModifier ? kMetaHeld : 0u);
}

// The board as the last stop of the focus, after the buttons: while it has
// the focus it shows a frame over the marked cell, drawn over the canvas and
// no part of it, and it is as large as that frame. Its keys are the
// window's own (FormKeyDown); presses go through it to the window.
class BoardStop final : public QWidget {
 public:
  explicit BoardStop(GameWindow& window) : QWidget(&window), window_(window) {
    setObjectName(kBoardStopName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    follow(window.boardFocus().cell());
  }

  // Over the marked cell k, at the window's size.
  void follow(int k) { setGeometry(qRect(markPlaceOf(k), window_.fit())); }

 protected:
  bool event(QEvent* event) override {
    // Only key presses reach the window: the board's and the buttons' other
    // events come also while the window is being taken down.
    if (event->type() == QEvent::KeyPress && window_.keyPressed(FocusStop::board(), *static_cast<QKeyEvent*>(event)))
      return true;
    return QWidget::event(event);
  }

  // Qt repaints a widget as it gains or loses the focus.
  void paintEvent(QPaintEvent*) override {
    if (hasFocus()) drawFocusFrame(*this, std::max(1, static_cast<int>(std::lround(kMarkThickness * window_.fit()))));
  }

 private:
  GameWindow& window_;
};

// A push button that hands every key pressed on it, Tab included, to the
// game first; then Return and keypad Enter press it as Space does, once for
// each press of the key. Its presses, enabled or not, are its own. While it
// has the focus it shows it from the start, mouse or keys, with a frame
// as wide as the board's mark at its edge (the style's own line is 1 pixel
// and shows only once a key has moved the focus).
class GameButton final : public QPushButton {
 public:
  GameButton(const QString& text, GameWindow& window, layout::ControlId id)
      : QPushButton(text, &window), window_(window), id_(id) {
    setAttribute(Qt::WA_NoMousePropagation);
  }

 protected:
  // Here rather than in keyPressEvent, which Qt does not call for Tab.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* press = static_cast<QKeyEvent*>(event);
      if (window_.keyPressed(FocusStop::on(id_), *press)) return true;
      if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
        if (!press->isAutoRepeat()) animateClick();
        return true;
      }
    }
    return QPushButton::event(event);
  }

  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (hasFocus()) drawFocusFrame(*this, kMarkThickness);
  }

 private:
  GameWindow& window_;
  layout::ControlId id_;
};

}  // namespace

GameWindow::GameWindow(RandomSource& chance, ErrorBox errorBox)
    : DesktopFormHost(chance),
      errorBox_(errorBox ? std::move(errorBox) : ErrorBox([](QWidget* parent, const QString& m) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(), m);
      })) {
  // The new frame is fitted once Qt has seen what came with it: a window
  // maximized in the same breath keeps its size.
  frameWatch_ = std::make_unique<FrameExtentsWatch>(*this, [this](QSize frame) {
    toldFrame_ = frame;
    QTimer::singleShot(50, this, [this] { fitFrame(); });
  });
  setLanguage(QLocale::system().language() == QLocale::Russian ? layout::Language::russian : layout::Language::english);
  access_ = std::make_unique<AccessibleGame>(*this, cells(), form(), boardFocus(), language());
  layOut();
  std::array<QWidget*, 4> buttons{};
  for (layout::ControlId id : {layout::kButton1, layout::kButton2, layout::kButton3, layout::kButton4})
    buttons[id] = button(id);
  access_->laidOut(buttons, label(layout::kLabel2), board_);
  createForm();
}

QPushButton* GameWindow::button(layout::ControlId id) const { return static_cast<QPushButton*>(controls_[id]); }
QLabel* GameWindow::label(layout::ControlId id) const { return static_cast<QLabel*>(controls_[id]); }

void GameWindow::layOut() {
  using namespace layout;
  setWindowTitle(text(kCaption));
  placeOnItsScreen();
  resize(outerSize());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour(kBackground));
  setPalette(pal);
  setAttribute(Qt::WA_OpaquePaintEvent);

  for (ControlId id : {kButton1, kButton2, kButton3, kButton4}) {
    const Control& c = kControls[id];
    auto* b = new GameButton(text(c.text), *this, id);
    b->setObjectName(text(c.name));
    connect(b, &QPushButton::clicked, this, [this, id] { apply(click(id)); });
    controls_[id] = b;
  }
  for (std::size_t i = 1; i < kTabOrder.size(); ++i) setTabOrder(button(kTabOrder[i - 1]), button(kTabOrder[i]));
  board_ = new BoardStop(*this);
  setTabOrder(button(kTabOrder.back()), board_);

  for (ControlId id : {kLabel2, kLabel1}) {
    const Control& c = kControls[id];
    auto* l = new QLabel(text(c.text), this);
    l->setObjectName(text(c.name));
    // A press on a label is the label's, not the board's.
    l->setAttribute(Qt::WA_NoMousePropagation);
    controls_[id] = l;
  }
  label(kLabel2)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  sizeControls();
  colourLabelText();
}

// The controls at their places and in their fonts, on a window fit_ times
// the layout's size.
void GameWindow::sizeControls() {
  using namespace layout;
  setFont(gameFont(kWindowFont, fit_));
  for (ControlId id : {kButton1, kButton2, kButton3, kButton4, kLabel2, kLabel1}) {
    const Control& c = kControls[id];
    QWidget* control = controls_[id];
    control->setFont(gameFont(c.font, fit_));
    if (c.place.width > 0)
      control->setGeometry(qRect(c.place, fit_));
    else
      control->move(qRect(c.place, fit_).topLeft());
  }
  label(kLabel2)->adjustSize();
  static_cast<BoardStop*>(board_)->follow(boardFocus().cell());
}

// Moved to another screen, the window takes the size that fits there, as
// it opened at: the layout's, or as large as fits a screen too small for it.
void GameWindow::fitItsScreen() {
  const QScreen* on = screen();
  if (on == nullptr || fitOn(*on) == fit_) return;
  fit_ = fitOn(*on);
  sizeControls();
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) resize(outerSize() - fittedFrame_);
}

// The window goes to its place in the layout when it is wholly on the screen
// it opens on there (the one at that place, or else the primary one), and
// otherwise to the nearest place where it is: on a small screen, or one
// scaled up, the buttons and the result below the board stay in sight.
// Where the screen's free area is smaller than the layout at the screen's
// scale, the window opens as large as it fits, its layout and its fonts
// scaled down alike and its board drawn by the canvas at the scale that
// gives (never below the layout's own pixels).
void GameWindow::placeOnItsScreen() {
  const QPoint place(layout::kFrame.x, layout::kFrame.y);
  const QScreen* opensOn = QGuiApplication::screenAt(place);
  if (opensOn == nullptr) opensOn = screen();
  if (opensOn == nullptr) {
    move(place);
    return;
  }
  const QRect free = opensOn->availableGeometry();
  fit_ = fitOn(*opensOn);
  const QSize outer = outerSize();
  const ScreenPoint at = placeOnScreen({place.x(), place.y(), outer.width(), outer.height()},
                                       {free.x(), free.y(), free.width(), free.height()});
  move(at.x, at.y);
}

QSize GameWindow::outerSize() const {
  auto edge = [this](int layoutPixels) { return static_cast<int>(std::floor(layoutPixels * fit_ + kSameScale)); };
  return QSize(edge(layout::kFrame.width), edge(layout::kFrame.height));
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
  const QSize outer = outerSize();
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
    connect(handle, &QWindow::screenChanged, this, [this] {
      fitItsScreen();
      followScale();
    });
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

// What an event came to. Qt is asked to repaint in its own pixels (the
// layout's, or fewer in a window made smaller to fit its screen): on a
// dense screen the part's edges fall between them, and one more all round
// holds every device pixel the dense canvas drew on.
void GameWindow::apply(const EventAnswer& answer) {
  if (answer.drawn.width > 0)
    update(scale_ == 1 && fit_ == 1 ? qRect(answer.drawn) : qRect(answer.drawn, fit_).adjusted(-1, -1, 1, 1));
  if (answer.mark) static_cast<BoardStop*>(board_)->follow(*answer.mark);
  if (answer.focus) (answer.focus->isBoard() ? board_ : button(*answer.focus->button))->setFocus(Qt::TabFocusReason);
  access_->answered(answer);
}

// A key press as the window takes it: the game's key rule with the board's
// keys, while `focus` has the focus. True when the game took the key (Esc)
// or the board played it, and Qt does nothing more with it.
bool GameWindow::keyPressed(std::optional<FocusStop> focus, const QKeyEvent& press) {
  const EventAnswer answer = key(focus, virtualKey(press.key(), press.modifiers()), heldKeys(press.modifiers()));
  apply(answer);
  return answer.taken;
}

void GameWindow::showLabel2(std::string_view text) {
  QLabel* label2 = label(layout::kLabel2);
  label2->setText(velmaro::text(text));
  label2->adjustSize();
}

void GameWindow::enableButton(layout::ControlId id, bool enabled) { button(id)->setEnabled(enabled); }

bool GameWindow::buttonHasFocus(layout::ControlId id) const { return button(id)->hasFocus(); }

void GameWindow::showErrorBox(std::string_view message) { errorBox_(this, text(message)); }

void GameWindow::endProgram() {
  close();
  QCoreApplication::exit(0);
}

void GameWindow::quit(int status) { QCoreApplication::exit(status); }

// The canvas for the window's device pixel ratio, and its size as a share
// of the layout's; a new ratio (another screen, another scale on this one)
// repaints the whole window on a canvas of its own.
void GameWindow::followScale() {
  const double scale = devicePixelRatioF() * fit_;
  if (scale == scale_) return;
  scale_ = scale;
  setScale(scale);
  update();
}

// The canvas is drawn in device pixels, undoing the painter's scale by the
// device pixel ratio: Qt copies it row by row, where through that scale it
// would sample it pixel by pixel. It covers the window, whose background is
// therefore not filled first: the light green goes only where the canvas
// holds no rows, and beyond it in a window larger than the canvas (one
// maximized).
void GameWindow::paintEvent(QPaintEvent* event) {
  followScale();
  // A paint for the window's own controls alone (a button's new state, a
  // new result, the board's mark moved) shows the canvas as it is, as a
  // window whose controls are windows of their own is never asked to paint
  // for them; any other runs the game's repaint rule.
  QRegion controls;
  for (const QWidget* control : controls_) controls += control->geometry();
  controls += board_->geometry();
  if (!(event->region() - controls).isEmpty()) paint();
  QPainter p(this);
  const HeldRows& shown = scaledCanvas() ? scaledCanvas()->rows() : canvas();
  const int canvasWidth = shown.width(), top = shown.heldTop(), rows = shown.heldRows();
  const double ratio = devicePixelRatioF();
  p.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
  if (rows > 0)
    p.drawImage(0, top,
                QImage(reinterpret_cast<const uchar*>(shown.pixels()), canvasWidth, rows, canvasWidth * 4,
                       QImage::Format_RGB32));
  const int wide = static_cast<int>(std::ceil(width() * ratio)), high = static_cast<int>(std::ceil(height() * ratio));
  const QColor green = colour(layout::kBackground);
  p.fillRect(0, 0, canvasWidth, top, green);
  p.fillRect(0, top + rows, canvasWidth, high - top - rows, green);
  p.fillRect(canvasWidth, 0, wide - canvasWidth, high, green);
  // Queued, so that this paint is out first.
  if (waitsForFirstFrame()) QTimer::singleShot(0, this, [this] { painted(); });
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = layoutPoint(event->position());
  apply(press(at.x(), at.y()));
}

// The layout pixel a press at `at` (in Qt's pixels) is on: on a dense
// screen, the one the canvas shows on the device pixel pressed, so that a
// press lands on the cell drawn under it.
QPoint GameWindow::layoutPoint(QPointF at) const {
  if (scale_ == 1 && devicePixelRatioF() == 1) return at.toPoint();
  auto along = [this, ratio = devicePixelRatioF()](double qtPixels) {
    return layoutPixel(static_cast<int>(std::floor(qtPixels * ratio + kSameScale)), scale_);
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
  if (own && event->type() == QEvent::KeyPress && keyPressed(std::nullopt, *static_cast<QKeyEvent*>(event)))
    return true;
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

#include "gui/game_window.h"

#include <algorithm>
#include <iterator>

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "kit/button_handlers.h"

#include "kit/text_colour.h"

namespace velmaro {
namespace {

QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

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

}  // namespace

GameWindow::GameWindow(RandomSource& chance, ErrorBox errorBox)
    : form_(*this, chance),
      errorBox_(errorBox ? std::move(errorBox)
                         : ErrorBox([](QWidget* parent, const QString& m) {
                             QMessageBox::critical(parent, QCoreApplication::applicationName(), m);
                           })),
      view_(reinterpret_cast<const uchar*>(canvas().pixels()), Canvas::kWidth, Canvas::kHeight,
            Canvas::kWidth * 4, QImage::Format_RGB32) {
  // The new frame is fitted once Qt has seen what came with it: a window
  // maximized in the same breath keeps its size.
  frameWatch_ = std::make_unique<FrameExtentsWatch>(
      *this, [this](QSize frame) {
        toldFrame_ = frame;
        QTimer::singleShot(50, this, [this] { fitFrame(); });
      });
  layOut();
  form_.FormCreate();
}

void GameWindow::layOut() {
  using namespace layout;
  setWindowTitle(text(kCaption));
  move(kFrame.x, kFrame.y);
  resize(kFrame.width, kFrame.height);
  setFont(gameFont(kWindowFont));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour(kBackground));
  setPalette(pal);
  setAutoFillBackground(true);

  for (int i = 0; i < 4; ++i) {
    const Control& c = kControls[kButton1 + i];
    auto* b = new QPushButton(text(c.text), this);
    b->setObjectName(text(c.name));
    b->setGeometry(qRect(c.place));
    b->setFont(gameFont(c.font));
    b->installEventFilter(this);
    buttons_[i] = b;
  }
  for (std::size_t i = 1; i < kTabOrder.size(); ++i)
    setTabOrder(buttons_[kTabOrder[i - 1] - kButton1], buttons_[kTabOrder[i] - kButton1]);
  for (int i = 0; i < 4; ++i)
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { (form_.*kButtonClick[i])(); });

  auto makeLabel = [this](const Control& c) {
    auto* l = new QLabel(text(c.text), this);
    l->setObjectName(text(c.name));
    l->setFont(gameFont(c.font));
    if (c.place.width > 0) l->setGeometry(qRect(c.place));
    else l->move(c.place.x, c.place.y);
    // A press on a label is the label's, not the board's.
    l->installEventFilter(this);
    return l;
  };
  label2_ = makeLabel(kControls[kLabel2]);
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label2_->adjustSize();
  label1_ = makeLabel(kControls[kLabel1]);
  colourLabelText();
  installEventFilter(this);
}

// The labels' text in the system's window-text colour while that reads on
// the light green, in black when it does not (a dark desktop theme). The
// buttons keep the theme's colours.
void GameWindow::colourLabelText() {
  const QColor system = QApplication::palette(label1_).color(QPalette::WindowText);
  const layout::Rgb chosen = readableText(
      {static_cast<std::uint8_t>(system.red()), static_cast<std::uint8_t>(system.green()),
       static_cast<std::uint8_t>(system.blue())});
  for (QLabel* label : {label1_, label2_}) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour(chosen));
    label->setPalette(pal);
  }
}

void GameWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A new desktop theme reaches the window as a change of its palette.
  if (event->type() == QEvent::PaletteChange && label1_ != nullptr) colourLabelText();
}

// The outer size, frame included, is 340 x 480. A window manager that puts
// a frame round the window tells its size only after the window is shown,
// and tells again when it changes (another theme, decorations turned off),
// each time moving the window within its frame; so the frame is fitted then,
// whenever its share of the outer size differs from the one last fitted.
// Only while the window has the size fitted last: a window maximized, or
// resized by the user or by the window manager, keeps its size.
// The frame the window manager last told, where it tells it; else Qt's.
void GameWindow::fitFrame() { fitFrame(toldFrame_.isValid() ? toldFrame_ : frameGeometry().size() - size()); }

void GameWindow::fitFrame(QSize frame) {
  const QSize outer(layout::kFrame.width, layout::kFrame.height);
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  if (frame == fittedFrame_ || size() != outer - fittedFrame_) return;
  fittedFrame_ = frame;
  resize(outer - frame);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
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

void GameWindow::showDrawn(const layout::Rect& part) { update(qRect(part)); }

void GameWindow::setLabel2(std::string_view text) {
  label2_->setText(velmaro::text(text));
  label2_->adjustSize();
}

void GameWindow::enableButton3(bool enabled) { buttons_[2]->setEnabled(enabled); }

void GameWindow::showError(std::string_view message) {
  errorBox_(this, text(message));
}

void GameWindow::terminate() {
  close();
  QCoreApplication::exit(0);
}

void GameWindow::paintEvent(QPaintEvent*) {
  repaintCanvas(form_);
  QPainter p(this);
  p.drawImage(0, 0, view_);
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  form_.FormMouseDown(at.x(), at.y());
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    return watched == label1_ || watched == label2_;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* press = static_cast<QKeyEvent*>(event);
  const std::uint16_t key = virtualKey(press->key());
  const auto button = std::find(std::begin(buttons_), std::end(buttons_), watched);
  if (watched == this) form_.FormKeyDown(key);
  else if (button != std::end(buttons_)) (form_.*kButtonKeyDown[button - std::begin(buttons_)])(key);
  else return false;
  if (key == kEscape) return true;
  // Return and keypad Enter press the focused button as Space does, once
  // for each press of the key.
  if (watched != this && (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter)) {
    if (!press->isAutoRepeat()) static_cast<QPushButton*>(watched)->animateClick();
    return true;
  }
  return false;  // other keys keep Qt's own handling
}

std::uint16_t virtualKey(int qtKey) {
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<std::uint16_t>(qtKey);  // the same codes
  switch (qtKey) {
    case Qt::Key_Escape: return kEscape;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: return 0;
  }
}

}  // namespace velmaro

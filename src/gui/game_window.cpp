#include "gui/game_window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "kit/bitmap_file.h"

namespace velmaro {
namespace {

constexpr QColor kBackground(192, 220, 192);
constexpr int kFrameWidth = 340, kFrameHeight = 480;
const char* const kCredit = "Velmaro \u00b7 \u00a9 2026 the Velmaro team";

QFont gameFont(int pixels, bool bold, bool italic = false) {
  QFont f;
  f.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans", "Arial"});
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

QImage viewOf(const TBitmap& b) {
  return QImage(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
                QImage::Format_RGB32);
}

}  // namespace

GameWindow::GameWindow(ErrorBox errorBox)
    : form_(*this, chance_),
      errorBox_(errorBox ? std::move(errorBox)
                         : ErrorBox([](QWidget* parent, const QString& m) {
                             QMessageBox::critical(parent, QCoreApplication::applicationName(), m);
                           })) {
  layOut();
  form_.FormCreate();
}

void GameWindow::layOut() {
  setWindowTitle("Velmaro");
  move(340, 218);
  resize(kFrameWidth, kFrameHeight);
  setFont(gameFont(11, false));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);
  setAutoFillBackground(true);
  canvas_ = QImage(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
  canvas_.fill(kBackground);

  struct Place {
    const char* text;
    int x, y, w, h;
  };
  // Button1, Button2, Button3, Button4 by number; tab order 1, 2, 4, 3.
  const Place places[4] = {{"Крестики-нолики", 16, 16, 145, 33},
                           {"Поддавки", 176, 16, 145, 33},
                           {"Пасс", 208, 335, 113, 33},
                           {"Крестики поддавки", 16, 335, 177, 33}};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(places[i].text), this);
    b->setObjectName(QString("Button%1").arg(i + 1));
    b->setGeometry(places[i].x, places[i].y, places[i].w, places[i].h);
    b->setFont(gameFont(13, true));
    b->installEventFilter(this);
    buttons_[i] = b;
  }
  setTabOrder(buttons_[0], buttons_[1]);
  setTabOrder(buttons_[1], buttons_[3]);
  setTabOrder(buttons_[3], buttons_[2]);
  connect(buttons_[0], &QPushButton::clicked, this, [this] { form_.Button1Click(); });
  connect(buttons_[1], &QPushButton::clicked, this, [this] { form_.Button2Click(); });
  connect(buttons_[2], &QPushButton::clicked, this, [this] { form_.Button3Click(); });
  connect(buttons_[3], &QPushButton::clicked, this, [this] { form_.Button4Click(); });

  label2_ = new QLabel(this);
  label2_->setObjectName("Label2");
  label2_->move(109, 380);
  label2_->setFont(gameFont(24, true, true));
  label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label2_->adjustSize();
  label1_ = new QLabel(QString::fromUtf8(kCredit), this);
  label1_->setObjectName("Label1");
  label1_->setGeometry(9, 419, 312, 16);
  label1_->setFont(gameFont(13, true));
  // A press on a label is the label's, not the board's.
  label1_->installEventFilter(this);
  label2_->installEventFilter(this);
  installEventFilter(this);
}

void GameWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!frameFitted_) {
    frameFitted_ = true;
    QTimer::singleShot(0, this, [this] { fitFrame(); });
  }
}

// The outer frame is 340 x 480 wherever the window system reports a frame.
void GameWindow::fitFrame() {
  const QSize frame = frameGeometry().size() - size();
  if (frame.width() > 0 || frame.height() > 0) resize(QSize(kFrameWidth, kFrameHeight) - frame);
}

bool GameWindow::loadBitmap(TBitmap& into, const std::string& file, std::string& problem) {
  return readBmpFile(file, into, problem);
}

void GameWindow::draw(const TBitmap& bitmap, int x, int y) {
  {
    QPainter p(&canvas_);
    p.drawImage(x, y, viewOf(bitmap));
  }
  if (!painting_) {
    selfDrawn_ = true;
    update(x, y, bitmap.width, bitmap.height);
  }
}

void GameWindow::setLabel2(std::string_view text) {
  label2_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  label2_->adjustSize();
}

void GameWindow::enableButton3(bool enabled) { buttons_[2]->setEnabled(enabled); }

void GameWindow::showError(std::string_view message) {
  errorBox_(this, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

void GameWindow::terminate() {
  close();
  QCoreApplication::exit(0);
}

void GameWindow::paintEvent(QPaintEvent*) {
  // A paint that the window system asked for repaints the board from the
  // game's state; one that follows the game's own drawing only shows it.
  if (!selfDrawn_) {
    painting_ = true;
    form_.FormPaint();
    painting_ = false;
  }
  selfDrawn_ = false;
  QPainter p(this);
  p.drawImage(0, 0, canvas_);
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  form_.FormMouseDown(at.x(), at.y());
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    return watched == label1_ || watched == label2_;
  if (event->type() != QEvent::KeyPress) return false;
  const std::uint16_t key = virtualKey(static_cast<QKeyEvent*>(event)->key());
  if (watched == this) form_.FormKeyDown(key);
  else if (watched == buttons_[0]) form_.Button1KeyDown(key);
  else if (watched == buttons_[1]) form_.Button2KeyDown(key);
  else if (watched == buttons_[2]) form_.Button3KeyDown(key);
  else if (watched == buttons_[3]) form_.Button4KeyDown(key);
  else return false;
  return key == kEscape;  // other keys keep Qt's own handling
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

#pragma once
// The desktop window: lays out the controls from the layout table, turns
// Qt's events into the game's handlers, and shows the canvas the game draws
// on in every paint event.

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "gui/frame_extents.h"
#include "kit/canvas_window.h"

class QLabel;
class QPushButton;

namespace velmaro {

class GameWindow final : public QWidget, public CanvasWindow {
 public:
  // How an error message reaches the user; the standard message box unless
  // a test supplies its own.
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  // The game draws its chances from `chance`, which outlives the window.
  explicit GameWindow(RandomSource& chance, ErrorBox errorBox = {});

  TForm1& form() { return form_; }
  QPushButton* button(int n) const { return buttons_[n - 1]; }
  QLabel* label2() const { return label2_; }
  QLabel* label1() const { return label1_; }

  // WindowSystem
  void setLabel2(std::string_view text) override;
  void enableButton3(bool enabled) override;
  void showError(std::string_view message) override;
  void terminate() override;

 protected:
  void showDrawn(const layout::Rect& part) override;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOut();
  void fitFrame();
  void fitFrame(QSize frame);
  void colourLabelText();

  TForm1 form_;
  ErrorBox errorBox_;
  QImage view_;  // the canvas, as Qt sees it
  QSize fittedFrame_{0, 0};  // the frame's share of the outer size when last fitted
  std::unique_ptr<FrameExtentsWatch> frameWatch_;
  QSize toldFrame_;          // the frame as the X11 window manager last told it; invalid until it does
  QPushButton* buttons_[4] = {};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
};

// The Windows virtual-key code of a Qt key, as the game's key rule expects;
// 0 for keys it has no code for.
std::uint16_t virtualKey(int qtKey);

}  // namespace velmaro

#pragma once
// The desktop window: lays out the controls from the layout table, hands
// Qt's events to the kit's form host, and shows the canvas the game draws
// on in every paint event: on a screen denser than the layout (a device
// pixel ratio above 1), the canvas at the screen's density, pixel for pixel.

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "gui/accessible_board.h"
#include "gui/frame_extents.h"
#include "kit/desktop_form_host.h"
#include "kit/layout.h"

class QLabel;
class QPushButton;

namespace velmaro {

class GameWindow final : public QWidget, public DesktopFormHost {
 public:
  // How an error message reaches the user; the standard message box unless
  // a test supplies its own.
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  // The game draws its chances from `chance`, which outlives the window.
  explicit GameWindow(RandomSource& chance, ErrorBox errorBox = {});

  // The controls by their ids in the layout table.
  QPushButton* button(layout::ControlId id) const;
  QLabel* label(layout::ControlId id) const;
  // The board's stop of the focus, the last after the buttons.
  QWidget* board() const { return board_; }

  // WindowSystem
  void setLabel2(std::string_view text) override;

 protected:
  // FormHost
  void enableButton(layout::ControlId button, bool enabled) override;
  void passFocus(layout::ControlId from, layout::ControlId to) override;
  void showErrorBox(std::string_view message) override;
  void endProgram() override;
  void quit(int status) override;
  void showDrawn(const layout::Rect& part, const layout::Rect& densePart) override;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layOut();
  void placeOnItsScreen();
  void followScale();
  QPoint layoutPoint(QPointF at) const;
  void fitFrame();
  void fitFrame(QSize frame);
  void colourLabelText();

  ErrorBox errorBox_;
  QImage view_;       // the canvas, as Qt sees it
  double scale_ = 1;  // the device pixel ratio the canvas is drawn for
  bool screenWatched_ = false;
  QSize fittedFrame_{0, 0};  // the frame's share of the outer size when last fitted
  std::unique_ptr<FrameExtentsWatch> frameWatch_;
  QSize toldFrame_;  // the frame as the X11 window manager last told it, in device pixels; invalid until it does
  std::array<QWidget*, layout::kControls.size()> controls_{};
  QWidget* board_ = nullptr;
  std::unique_ptr<AccessibleGame> access_;
};

// The Windows virtual-key code of a Qt key, as the game's key rule expects;
// 0 for keys it has no code for.
std::uint16_t virtualKey(int qtKey);
// The same with the key's modifiers: a digit of the numeric keypad has a
// code of its own.
std::uint16_t virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace velmaro

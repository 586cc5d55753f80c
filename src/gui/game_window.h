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

class QKeyEvent;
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

  // A key press while `focus` has the focus (none: the window itself):
  // true when the game took it and Qt does nothing more with it.
  bool keyPressed(std::optional<FocusStop> focus, const QKeyEvent& press);
  // The window's size as a share of the layout's: below 1 where its screen
  // is too small for it.
  double fit() const { return fit_; }

 protected:
  // FormHost
  void showLabel2(std::string_view text) override;
  void enableButton(layout::ControlId button, bool enabled) override;
  bool buttonHasFocus(layout::ControlId button) const override;
  void showErrorBox(std::string_view message) override;
  void endProgram() override;
  void quit(int status) override;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Shows and tells what an event came to.
  void apply(const EventAnswer& answer);
  void layOut();
  void placeOnItsScreen();
  void sizeControls();
  void fitItsScreen();
  QSize outerSize() const;  // the window with its frame, in Qt's pixels
  void followScale();
  QPoint layoutPoint(QPointF at) const;
  void fitFrame();
  void fitFrame(QSize frame);
  void colourLabelText();

  ErrorBox errorBox_;
  double fit_ = 1;    // fit()
  double scale_ = 1;  // the device pixels a layout pixel the canvas is drawn for: the ratio times fit_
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

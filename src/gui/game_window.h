#pragma once
// The desktop window: lays out the controls, turns Qt's events into the
// game's handlers, and draws what the game asks onto a picture of the client
// area that every paint event shows.

#include <QImage>
#include <QWidget>
#include <functional>

#include "kit/seeded_random.h"
#include "app/main_window.h"

class QLabel;
class QPushButton;

namespace velmaro {

class GameWindow final : public QWidget, public WindowSystem {
 public:
  // How an error message reaches the user; the standard message box unless
  // a test supplies its own.
  using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;

  explicit GameWindow(ErrorBox errorBox = {});

  TForm1& form() { return form_; }
  QPushButton* button(int n) const { return buttons_[n - 1]; }
  QLabel* label2() const { return label2_; }
  QLabel* label1() const { return label1_; }
  const QImage& canvas() const { return canvas_; }

  // WindowSystem
  bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) override;
  void draw(const TBitmap& bitmap, int x, int y) override;
  void setLabel2(std::string_view text) override;
  void enableButton3(bool enabled) override;
  void showError(std::string_view message) override;
  void terminate() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void layOut();
  void fitFrame();

  SeededRandom chance_;
  TForm1 form_;
  ErrorBox errorBox_;
  QImage canvas_;
  bool selfDrawn_ = false;  // the next paint shows what the game drew itself
  bool painting_ = false;
  bool frameFitted_ = false;
  QPushButton* buttons_[4] = {};
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
};

// The Windows virtual-key code of a Qt key, as the game's key rule expects;
// 0 for keys it has no code for.
std::uint16_t virtualKey(int qtKey);

}  // namespace velmaro

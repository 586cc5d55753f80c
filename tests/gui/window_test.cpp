// The real window, offscreen: its layout, a game played with the mouse, the
// messages' room, the keys on its buttons, and its text under a dark desktop
// theme.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "board/screen_places.h"
#include "gui/game_window.h"
#include "kit/board_focus.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

QPoint pressFor(int k) {
  const Point p = pressPointOf(k);
  return QPoint(p.x, p.y);
}

class Window : public ::testing::Test {
 protected:
  Window() : window(chance, [this](QWidget*, const QString& m) { errors << m; }) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  ScriptedRandom chance;
  QStringList errors;
  GameWindow window;
};

TEST_F(Window, IsLaidOutAsDesigned) {
  EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
  EXPECT_EQ(window.windowTitle(), "Velmaro");
  const struct {
    QWidget* control;
    QRect place;
    const char* text;
  } controls[] = {
      {window.button(kButton1), {16, 16, 145, 33}, "Крестики-нолики"},
      {window.button(kButton2), {176, 16, 145, 33}, "Поддавки"},
      {window.button(kButton4), {16, 335, 177, 33}, "Крестики поддавки"},
      {window.button(kButton3), {208, 335, 113, 33}, "Пасс"},
      {window.label(kLabel1), {9, 419, 312, 16}, nullptr},
  };
  for (const auto& c : controls) {
    EXPECT_EQ(c.control->geometry(), c.place) << c.control->objectName().toStdString();
    if (c.text) {
      EXPECT_EQ(static_cast<QPushButton*>(c.control)->text(), QString::fromUtf8(c.text));
    }
  }
  EXPECT_EQ(window.label(kLabel2)->pos(), QPoint(109, 380));
  EXPECT_EQ(window.button(kButton1)->font().pixelSize(), 13);
  EXPECT_TRUE(window.button(kButton1)->font().bold());
  EXPECT_EQ(window.label(kLabel2)->font().pixelSize(), 24);
  EXPECT_TRUE(window.label(kLabel2)->font().italic());
  // Tab order: Button1, Button2, Button4, Button3.
  EXPECT_EQ(window.button(kButton1)->nextInFocusChain(), window.button(kButton2));
  EXPECT_EQ(window.button(kButton2)->nextInFocusChain(), window.button(kButton4));
  EXPECT_EQ(window.button(kButton4)->nextInFocusChain(), window.button(kButton3));
  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(192, 220, 192));
  EXPECT_GE(window.height(), 436) << "Label1 must fit";
}

TEST_F(Window, PlaysAClassicGameWithTheMouse) {
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  EXPECT_EQ(window.form().mode, 1);
  EXPECT_TRUE(window.button(kButton3)->isEnabled());
  // The top-left cell shows the empty-cell picture, drawn from the file.
  const TBitmap& empty = window.form().bmpempty;
  ASSERT_TRUE(empty.loaded());
  EXPECT_EQ(window.canvas().pixel(cellXOf(1), cellYOf(1)), empty.pixels[0]);
  EXPECT_EQ(window.cells().text(), ".........");

  QTest::mouseClick(&window, Qt::RightButton, {}, pressFor(1));  // any button counts
  EXPECT_EQ(window.form().board[1], kCross);
  EXPECT_EQ(window.form().board[5], kNought) << "the computer answers in the same click";
  EXPECT_FALSE(window.button(kButton3)->isEnabled());
  EXPECT_EQ(window.cells().text(), "X...O....");
  const TBitmap& nought = window.form().bmpnought;
  EXPECT_EQ(window.canvas().pixel(cellXOf(5) + 40, cellYOf(5) + 37), nought.pixels[37 * nought.width + 40]);
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  EXPECT_EQ(window.form().board[1], kEmpty);
  EXPECT_TRUE(window.label(kLabel2)->text().isEmpty());
}

TEST_F(Window, ShowsTheOutcomeInTheLabel) {
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  window.form().opener = 2;
  window.form().board = [] {
    ByteBoard b;
    const char* d = "120120000";  // a cross at k = 7 completes row 1
    for (int k = 1; k <= 9; ++k) b[k] = static_cast<std::uint8_t>(d[k - 1] - '0');
    return b;
  }();
  QTest::mouseClick(&window, Qt::LeftButton, {}, pressFor(7));
  EXPECT_EQ(window.label(kLabel2)->text(), "You win!");
  EXPECT_GT(window.label(kLabel2)->width(), 0);
}

TEST_F(Window, PlaysTheScriptedChancesThroughTheRealButtons) {
  // The computer's opening in the classic game: the first draw picks the
  // centre, and the nought shows there at once.
  chance.add(0.2);
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  QTest::mouseClick(window.button(kButton3), Qt::LeftButton);
  EXPECT_EQ(window.form().board[5], kNought);
  EXPECT_FALSE(window.button(kButton3)->isEnabled());
  EXPECT_EQ(window.cells().text(), "....O....");
  QTest::mouseClick(window.button(kButton3), Qt::LeftButton);  // disabled: no second opening
  EXPECT_EQ(chance.draws(), 1);
}

TEST_F(Window, EscFromAButtonEndsTheProgram) {
  window.button(kButton4)->setFocus();
  QTest::keyClick(window.button(kButton4), Qt::Key_A);
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(window.button(kButton4), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, EscFromTheWindowItselfEndsTheProgram) {
  if (QWidget* focused = window.focusWidget()) focused->clearFocus();
  ASSERT_EQ(window.focusWidget(), nullptr);
  QTest::keyClick(&window, Qt::Key_A);
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(Window, ReturnKeypadEnterAndSpacePressTheFocusedButton) {
  const struct {
    ControlId button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int mode;  // that the button's new game sets
  } presses[] = {
      {kButton1, Qt::Key_Return, Qt::NoModifier, 1}, {kButton2, Qt::Key_Enter, Qt::KeypadModifier, 2},
      {kButton4, Qt::Key_Return, Qt::NoModifier, 3}, {kButton2, Qt::Key_Space, Qt::NoModifier, 2},
      {kButton4, Qt::Key_Space, Qt::NoModifier, 3},  {kButton1, Qt::Key_Space, Qt::NoModifier, 1},
  };
  for (const auto& p : presses) {
    window.button(p.button)->setFocus();
    QTest::keyClick(window.button(p.button), p.key, p.modifiers);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.form().mode == p.mode; }))
        << kControls[p.button].name << ", key " << p.key;
  }
  // Return on the pass button lets the computer open, once.
  chance.add(0.2);
  window.button(kButton3)->setFocus();
  QTest::keyClick(window.button(kButton3), Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.button(kButton3)->isEnabled(); }));
  EXPECT_EQ(window.form().opener, 1);
  EXPECT_EQ(chance.draws(), 1);
  // The pass handed the focus on to the board: a second Return plays its
  // marked cell there, and the computer's opening stays.
  EXPECT_EQ(window.focusWidget(), window.board());
  for (int i = 0; i < 20; ++i) chance.add(0.5);
  const std::string opened = window.cells().text();
  QTest::keyClick(window.board(), Qt::Key_Return);
  EXPECT_EQ(window.form().mode, kClassic);
  EXPECT_EQ(window.form().opener, 1);
  for (int k = 1; k <= 9; ++k) {
    if (opened[k - 1] == 'O') {
      EXPECT_EQ(window.cells().at(k), 'O') << "the opening at cell " << k;
    }
  }
  if (opened[4] != 'O') {
    EXPECT_EQ(window.cells().at(5), 'X') << "Return played the centre";
  }
}

TEST_F(Window, TabMovesTheFocusThroughTheButtonsInTheirOrder) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.button(kButton1)->setFocus();
  for (ControlId next : {kButton2, kButton4, kButton3}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.button(next)) << "Tab to " << kControls[next].name;
  }
  // The board is the last stop, after the buttons; then round again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.board());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.button(kButton1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window.board());
}

// The keys of a window that has only a keyboard, each sent to whatever has
// the focus.
class Keyboard {
 public:
  explicit Keyboard(GameWindow& window) : window_(window) {}
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Tabs on until `stop` has the focus.
  void tabTo(QWidget* stop) {
    for (int i = 0; i < 6 && QApplication::focusWidget() != stop; ++i) press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), stop);
  }
  // The arrows from the mark's cell to cell k, the board having the focus.
  void markTo(int k) {
    while (window_.boardFocus().cell() != k) {
      const int at = window_.boardFocus().cell();
      press(columnOf(at) < columnOf(k)   ? Qt::Key_Right
            : columnOf(at) > columnOf(k) ? Qt::Key_Left
            : rowOf(at) < rowOf(k)       ? Qt::Key_Down
                                         : Qt::Key_Up);
    }
  }

 private:
  GameWindow& window_;
};

// The digit key that names cell k in reading order, and the keypad's.
Qt::Key digitOf(int k) { return Qt::Key(Qt::Key_1 + (rowOf(k) - 1) * 3 + columnOf(k) - 1); }
Qt::Key keypadOf(int k) { return Qt::Key(Qt::Key_1 + (3 - rowOf(k)) * 3 + columnOf(k) - 1); }

TEST_F(Window, PlaysAWholeGameOfEachVariantWithKeysOnly) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (int i = 0; i < 400; ++i) chance.add(0.5);
  Keyboard keys(window);
  const struct {
    ControlId button;
    bool pass;
  } games[] = {{kButton1, false}, {kButton2, true}, {kButton4, false}, {kButton1, true}, {kButton2, false}};
  for (const auto& g : games) {
    const std::string game = std::string(kControls[g.button].name) + (g.pass ? " after the pass" : "");
    keys.tabTo(window.button(g.button));
    keys.press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.label(kLabel2)->text().isEmpty() && window.button(kButton3)->isEnabled(); }));
    if (g.pass) {
      keys.tabTo(window.button(kButton3));
      keys.press(Qt::Key_Return);
      ASSERT_TRUE(QTest::qWaitFor([&] { return !window.button(kButton3)->isEnabled(); })) << game;
    }
    // Every cell in turn until the game ends: by the digit row and the
    // keypad from a button, and by the mark from the board.
    for (int k : {5, 1, 9, 3, 7, 4, 6, 2, 8}) {
      if (!window.label(kLabel2)->text().isEmpty()) break;
      const char before = window.cells().at(k);
      switch (k % 3) {
        case 0:
          keys.tabTo(window.button(kButton1));
          keys.press(digitOf(k));
          EXPECT_EQ(QApplication::focusWidget(), window.button(kButton1)) << game << ": a digit moved the focus";
          break;
        case 1:
          keys.tabTo(window.button(kButton2));
          keys.press(keypadOf(k), Qt::KeypadModifier);
          break;
        default:
          keys.tabTo(window.board());
          keys.markTo(k);
          keys.press(k % 2 ? Qt::Key_Space : Qt::Key_Return);
          break;
      }
      if (before == '.' || before == '-') {
        EXPECT_EQ(window.cells().at(k), 'X') << game << ", cell " << k;
      }
    }
    EXPECT_FALSE(window.label(kLabel2)->text().isEmpty()) << game << " did not end: " << window.cells().text();
    EXPECT_EQ(window.form().mode, g.button == kButton1   ? kClassic
                                  : g.button == kButton2 ? kGiveaway
                                                         : kCrossesGiveaway)
        << game << ": a key pressed a button";
  }
}

TEST_F(Window, DigitsWithCtrlOrAltAreNoMoves) {
  for (int i = 0; i < 20; ++i) chance.add(0.5);
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  window.button(kButton1)->setFocus();
  QTest::keyClick(window.button(kButton1), Qt::Key_5, Qt::ControlModifier);
  QTest::keyClick(window.button(kButton1), Qt::Key_5, Qt::AltModifier);
  EXPECT_EQ(window.cells().text(), ".........");
  QTest::keyClick(window.button(kButton1), Qt::Key_5);
  EXPECT_EQ(window.cells().at(5), 'X');
}

TEST_F(Window, TheBoardShowsItsMarkOverTheCanvasOnlyWhileItHasTheFocus) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  const Rect mark = markPlaceOf(5);
  const QPoint edge(mark.x, mark.y + mark.height / 2), inside(mark.x + kMarkThickness, mark.y + mark.height / 2);
  auto shown = [&](QPoint p) { return window.grab().toImage().pixelColor(p * window.devicePixelRatio()); };
  const QColor picture = shown(edge);
  EXPECT_NE(picture, QColor(0, 0, 0));
  window.board()->setFocus();
  EXPECT_EQ(window.childAt(pressFor(5)), nullptr) << "the mark takes the presses on its cell";
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown(edge) == QColor(0, 0, 0); })) << "no mark on the centre";
  EXPECT_EQ(shown(inside), picture) << "the mark is wider than its frame";
  EXPECT_EQ(QColor::fromRgb(window.canvas().pixel(edge.x(), edge.y())), picture) << "the mark is on the canvas";
  // The arrow moves it: the centre shows its picture again, the left cell the mark.
  QTest::keyClick(window.board(), Qt::Key_Left);
  const QPoint left(markPlaceOf(2).x, edge.y());
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown(left) == QColor(0, 0, 0) && shown(edge) == picture; }));
  // Elsewhere the focus leaves the board without a mark.
  window.button(kButton2)->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown(left) != QColor(0, 0, 0); }));
}

TEST_F(Window, Label2IsAsWideAsEveryMessage) {
  for (const char* message : {"You win!", "You lost!", "Tie game!"}) {
    window.setLabel2(message);
    const QFontMetrics metrics(window.label(kLabel2)->font());
    EXPECT_GE(window.label(kLabel2)->contentsRect().width(), metrics.horizontalAdvance(message)) << message;
    EXPECT_LE(window.label(kLabel2)->geometry().right(), window.width()) << message;
  }
}

// A desktop theme's palette, forced on the application for one test.
class Theme {
 public:
  explicit Theme(const QColor& text, const QColor& face) : saved_(QApplication::palette()) {
    QPalette p = saved_;
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Window, face);
    QApplication::setPalette(p);
  }
  ~Theme() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

QColor labelText(const QLabel* label) { return label->palette().color(label->foregroundRole()); }

// Whether both labels' text turns `colour` within Qt's usual wait.
bool labelsTurn(const GameWindow& window, const QColor& colour) {
  return QTest::qWaitFor(
      [&] { return labelText(window.label(kLabel1)) == colour && labelText(window.label(kLabel2)) == colour; });
}

TEST(LabelText, IsBlackWhenTheThemesTextIsUnreadableOnTheGreen) {
  const Theme dark(QColor(240, 240, 240), QColor(50, 50, 50));
  ScriptedRandom chance;
  GameWindow window(chance, [](QWidget*, const QString&) {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(labelsTurn(window, Qt::black));
  // The buttons keep the theme's look.
  EXPECT_EQ(window.button(kButton1)->palette().color(QPalette::ButtonText), QColor(240, 240, 240));
  EXPECT_EQ(window.button(kButton1)->palette().color(QPalette::Button), QColor(50, 50, 50));
  // And the credit is drawn dark on the light green.
  const QImage credit = window.label(kLabel1)->grab().toImage();
  int darkest = 255;
  for (int y = 0; y < credit.height(); ++y)
    for (int x = 0; x < credit.width(); ++x) darkest = std::min(darkest, qGray(credit.pixel(x, y)));
  EXPECT_LT(darkest, 60);
}

TEST_F(Window, LabelTextFollowsTheThemeWhileItIsReadable) {
  // A theme changed while the game runs reaches the window a moment later.
  const QColor before = QApplication::palette().color(QPalette::WindowText);
  {
    const Theme navy(QColor(0, 0, 128), QColor(230, 230, 230));
    EXPECT_TRUE(labelsTurn(window, QColor(0, 0, 128)));
    const Theme dark(QColor(200, 200, 200), QColor(40, 40, 40));
    EXPECT_TRUE(labelsTurn(window, Qt::black));
  }
  EXPECT_TRUE(labelsTurn(window, before));
}

TEST(VirtualKeys, EscIsTwentySeven) {
  EXPECT_EQ(virtualKey(Qt::Key_Escape), 27);
  EXPECT_EQ(virtualKey(Qt::Key_A), 'A');
  EXPECT_EQ(virtualKey(Qt::Key_F1), 0);
  EXPECT_EQ(virtualKey(Qt::Key_7, Qt::NoModifier), '7');
  EXPECT_EQ(virtualKey(Qt::Key_7, Qt::KeypadModifier), 0x67);
  EXPECT_EQ(virtualKey(Qt::Key_0, Qt::KeypadModifier), 0x60);
  EXPECT_EQ(virtualKey(Qt::Key_Enter, Qt::KeypadModifier), 13);
}

}  // namespace
}  // namespace velmaro

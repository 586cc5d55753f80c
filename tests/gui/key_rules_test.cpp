// The keys that are no moves, sent to the real window offscreen as a
// keyboard sends them: a digit held with Ctrl, Alt or Meta, the keypad with
// Num Lock off (Home, the arrows, End and the rest), and keys inside the
// error box, which are the box's.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/pictures.h"
#include "board/screen_places.h"
#include "gui/game_window.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

struct HeldKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// The keypad with Num Lock off: Qt names each key by what it does, and
// tells that it is the keypad's.
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
const std::initializer_list<HeldKey> kKeypadWithoutNumLock = {
    {Qt::Key_Home, kPad},  {Qt::Key_Up, kPad},  {Qt::Key_PageUp, kPad}, {Qt::Key_Left, kPad},    {Qt::Key_Clear, kPad},
    {Qt::Key_Right, kPad}, {Qt::Key_End, kPad}, {Qt::Key_Down, kPad},   {Qt::Key_PageDown, kPad}};
// The same but the arrows, which on the board move its mark.
const std::initializer_list<HeldKey> kKeypadWithoutNumLockButArrows = {
    {Qt::Key_Home, kPad}, {Qt::Key_PageUp, kPad},   {Qt::Key_Clear, kPad},
    {Qt::Key_End, kPad},  {Qt::Key_PageDown, kPad}, {Qt::Key_Insert, kPad}};

class KeyRules : public ::testing::Test {
 protected:
  KeyRules() : window(chance, [](QWidget*, const QString&) {}) {
    for (int i = 0; i < 200; ++i) chance.add(0.5);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // In a new classic game, presses `keys` on `stop` (a button or the
  // board): none plays; then `last`, which plays cell k alone, and the
  // computer answers.
  void onlyLastPlays(QWidget* stop, std::initializer_list<HeldKey> keys, HeldKey last, int k) {
    QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
    stop->setFocus();
    for (const HeldKey& key : keys) {
      QTest::keyClick(stop, key.key, key.modifiers);
      EXPECT_EQ(window.cells().text(), ".........") << "key " << key.key << " with " << key.modifiers.toInt();
    }
    QTest::keyClick(stop, last.key, last.modifiers);
    const std::string cells = window.cells().text();
    EXPECT_EQ(cells[k - 1], 'X') << cells;
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '.'), 7) << cells;
  }
  ScriptedRandom chance;
  GameWindow window;
};

TEST_F(KeyRules, ADigitHeldWithCtrlAltOrMetaIsNoMoveOnAnyStop) {
  const std::initializer_list<HeldKey> held = {
      {Qt::Key_1, Qt::ControlModifier},    {Qt::Key_2, Qt::AltModifier},
      {Qt::Key_3, Qt::MetaModifier},       {Qt::Key_7, Qt::ControlModifier | kPad},
      {Qt::Key_8, Qt::AltModifier | kPad}, {Qt::Key_9, Qt::MetaModifier | kPad}};
  const struct {
    const char* name;
    QWidget* stop;
  } stops[] = {
      {"Button1", window.button(kButton1)}, {"Button4", window.button(kButton4)}, {"the board", window.board()}};
  for (const auto& [name, stop] : stops) {
    SCOPED_TRACE(name);
    onlyLastPlays(stop, held, {Qt::Key_5, Qt::NoModifier}, 5);
  }
}

TEST_F(KeyRules, WithNumLockOffTheKeypadPlaysNoCell) {
  onlyLastPlays(window.button(kButton2), kKeypadWithoutNumLock, {Qt::Key_7, kPad}, 1);
  onlyLastPlays(window.board(), kKeypadWithoutNumLockButArrows, {Qt::Key_3, kPad}, 9);
}

// The real error box, for a picture that is not there: a digit and Esc
// pressed in it are the box's, which Esc closes; the game then plays.
TEST(KeysInTheErrorBox, AreTheBoxsOwnAndTheGameGoesOn) {
  QTemporaryDir folder;
  for (const QString& file : QDir().entryList({"tic*.bmp"}))
    if (file != QString::fromUtf8(kNoughtPicture.data(), kNoughtPicture.size()))
      QFile::copy(file, folder.filePath(file));
  const QString home = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  int boxes = 0;
  QTimer presser;
  QObject::connect(&presser, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (++boxes > 1) {  // Esc did not close it
      box->accept();
      return;
    }
    QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(focused, Qt::Key_5);
    QTest::keyClick(focused, Qt::Key_Escape);
  });
  presser.start(20);
  ScriptedRandom chance;
  for (int i = 0; i < 20; ++i) chance.add(0.5);
  GameWindow window(chance);  // with the standard box
  presser.stop();
  QDir::setCurrent(home);
  EXPECT_EQ(boxes, 1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  const Point centre = pressPointOf(5);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(centre.x, centre.y));
  EXPECT_EQ(window.form().board[5], kCross) << "the game ended, or took the box's keys";
}

}  // namespace
}  // namespace velmaro

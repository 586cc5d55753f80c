// The window's accessible interfaces, offscreen: what each variant button's
// tooltip says, the board as a table whose cells follow the game, and the
// focus on the marked cell while the board has it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>

#include "board/screen_places.h"
#include "gui/game_window.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

class Accessible : public ::testing::Test {
 protected:
  Accessible() : window(chance, [](QWidget*, const QString&) {}) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QAccessibleInterface* board() const {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(const_cast<GameWindow*>(&window));
    return frame->child(frame->childCount() - 1);
  }
  ScriptedRandom chance;
  GameWindow window;
};

TEST_F(Accessible, EachButtonsTooltipIsItsDescription) {
  for (ControlId id : {kButton1, kButton2, kButton3, kButton4}) {
    const QPushButton* b = window.button(id);
    EXPECT_FALSE(b->toolTip().isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(b->toolTip(), b->accessibleDescription()) << b->objectName().toStdString();
  }
  EXPECT_EQ(window.button(kButton3)->toolTip(), "the computer opens");
}

TEST_F(Accessible, TheBoardIsATableOfTheCellsOnTheScreen) {
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  QAccessibleInterface* table = board();
  ASSERT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->parent(), frame);
  EXPECT_EQ(frame->indexOfChild(table), frame->childCount() - 1);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);

  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  const Point topLeft = pressPointOf(1);
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(topLeft.x, topLeft.y));
  ASSERT_EQ(window.cells().text(), "X...O....");  // as the window test plays it
  // Row 1, column 1 is k = 1; row 2, column 2 the centre, k = 5.
  EXPECT_EQ(cells->cellAt(0, 0)->text(QAccessible::Name), "top left, cross");
  EXPECT_EQ(cells->cellAt(1, 1)->text(QAccessible::Name), "centre, nought");
  EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), "top middle, empty");
  EXPECT_EQ(cells->cellAt(2, 0)->text(QAccessible::Name), "bottom left, empty");
  // Each cell lies where its picture is drawn, and the board answers a
  // point there with it.
  const QRect centreCell = cells->cellAt(1, 1)->rect();
  EXPECT_EQ(centreCell.topLeft(), window.mapToGlobal(QPoint(cellXOf(5), cellYOf(5))));
  EXPECT_EQ(table->childAt(centreCell.center().x(), centreCell.center().y()), cells->cellAt(1, 1));
  EXPECT_EQ(cells->cellAt(1, 1)->tableCellInterface()->rowIndex(), 1);
  EXPECT_EQ(cells->cellAt(2, 0)->tableCellInterface()->columnIndex(), 0);
}

// Tab onto the board: the board is the stop's own interface, and its
// marked cell, and only that, says it has the focus; it follows the arrows,
// and a focus elsewhere leaves no cell focused. (The focus events readers
// hear are the AT-SPI test's: offscreen, Qt tells no reader of them.)
TEST_F(Accessible, TheMarkedCellHasTheFocusWhileTheBoardHasIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  auto focusedCells = [this] {
    std::string focused;
    for (int i = 0; i < 9; ++i)
      if (board()->child(i)->state().focused) focused += board()->child(i)->text(QAccessible::Name).toStdString();
    return focused;
  };
  EXPECT_EQ(focusedCells(), "");
  window.button(kTabOrder.back())->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.board());
  EXPECT_EQ(board()->object(), window.board());
  EXPECT_TRUE(board()->state().focused);
  EXPECT_EQ(focusedCells(), "centre, empty");
  for (Qt::Key arrow : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down}) QTest::keyClick(window.board(), arrow);
  EXPECT_EQ(focusedCells(), "middle left, empty");
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(board()->child(i)->state().focusable) << i;

  QTest::keyClick(window.board(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), window.board());
  EXPECT_EQ(focusedCells(), "");
}

}  // namespace
}  // namespace velmaro

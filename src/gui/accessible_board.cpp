#include "gui/accessible_board.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <vector>

#include <QWidget>
#include "board/screen_places.h"
#include "gui/qt_text.h"
#include "kit/button_descriptions.h"
#include "kit/cell_names.h"
#include "kit/spoken_words.h"

namespace velmaro {
namespace {

std::vector<AccessibleGame*>& games() {
  static std::vector<AccessibleGame*> all;
  return all;
}

AccessibleGame* gameOf(const QObject* window) {
  for (AccessibleGame* game : games())
    if (&game->window() == window) return game;
  return nullptr;
}

// The window: a frame, not the filler a plain widget is, whose last child
// is the board (the interface of the board's stop of the focus), after the
// buttons and the labels.
class WindowAccess final : public QAccessibleWidget {
 public:
  explicit WindowAccess(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> all = children();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> all = children();
    const auto at = std::find(all.begin(), all.end(), child);
    return child == nullptr || at == all.end() ? -1 : static_cast<int>(at - all.begin());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* b = board(); b && b->rect().contains(x, y)) return b;
    return QAccessibleWidget::childAt(x, y);
  }

 private:
  QAccessibleInterface* board() const {
    const AccessibleGame* game = gameOf(object());
    return game ? game->board() : nullptr;
  }
  // The widgets' interfaces in the order Qt lists them, the board moved last.
  std::vector<QAccessibleInterface*> children() const {
    std::vector<QAccessibleInterface*> all;
    QAccessibleInterface* b = board();
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
      if (QAccessibleInterface* c = QAccessibleWidget::child(i); c != nullptr && c != b) all.push_back(c);
    if (b) all.push_back(b);
    return all;
  }
};

// Label2, as the notification a screen reader speaks when it is shown.
class ResultAccess final : public QAccessibleWidget {
 public:
  explicit ResultAccess(QWidget* label) : QAccessibleWidget(label, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    const AccessibleGame* game = gameOf(object()->parent());
    return game ? game->announcement() : static_cast<QLabel*>(widget())->text();
  }
};

// The application by the name a person knows it by, the window's caption.
// Only here: the application's title stays the error box's, and a display
// name set for the whole application would be added to that box's caption.
class ApplicationAccess final : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? velmaro::text(layout::kCaption) : QAccessibleApplication::text(t);
  }
};

QSize pictureSize(const TBitmap& picture, QSize otherwise) {
  return picture.loaded() ? QSize(picture.width, picture.height) : otherwise;
}

}  // namespace

class BoardAccess;

// One cell of the board: its place, and what the screen shows there.
class CellAccess final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccess(BoardAccess& board, int k) : board_(board), k_(k) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return columnOf(k_) - 1; }
  int rowIndex() const override { return rowOf(k_) - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  int k() const { return k_; }

 private:
  BoardAccess& board_;
  int k_;
};

// The board: a table of three rows of three cells, in reading order. It is
// the board's stop of the focus as readers see it: while the stop has the
// focus, the marked cell has it.
class BoardAccess final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // `stop`: the board's stop of the focus in the game's window.
  BoardAccess(const AccessibleGame& game, QWidget* stop)
      : QAccessibleWidget(stop, QAccessible::Table),
        window_(game.window()),
        shown_(game.cells()),
        form_(game.form()),
        mark_(game.mark()),
        language_(game.language()) {
    for (int row = 1; row <= 3; ++row)
      for (int col = 1; col <= 3; ++col) {
        auto* cell = new CellAccess(*this, cellIndex(col, row));
        QAccessible::registerAccessibleInterface(cell);
        cells_[static_cast<std::size_t>(indexOf(cellIndex(col, row)))] = cell;
      }
  }
  // The cache deletes the board; the cells go with it.
  ~BoardAccess() override {
    for (CellAccess* cell : cells_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
  }

  // The index of cell k among the board's children.
  static int indexOf(int k) { return (rowOf(k) - 1) * 3 + columnOf(k) - 1; }
  // Whether cell k has the focus: the board's stop has it, and the mark is on k.
  bool focusedOn(int k) const { return widget()->hasFocus() && mark_.cell() == k; }

  const QWidget& gameWindow() const { return window_; }
  const CellView& cells() const { return shown_; }
  const TForm1& form() const { return form_; }
  layout::Language language() const { return language_; }
  CellAccess* cell(int k) const { return cells_[static_cast<std::size_t>(indexOf(k))]; }
  QRect onScreen(int x, int y, QSize size) const { return QRect(window_.mapToGlobal(QPoint(x, y)), size); }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&window_); }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < 9 ? cells_[static_cast<std::size_t>(index)] : nullptr;
  }
  int childCount() const override { return 9; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* at = std::find(cells_.begin(), cells_.end(), child);
    return at == cells_.end() ? -1 : static_cast<int>(at - cells_.begin());
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (CellAccess* cell : cells_)
      if (cell->rect().contains(x, y)) return cell;
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? velmaro::text(wordsIn(language_).board) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return onScreen(kBoardX, kBoardY, pictureSize(form_.bmpboard, QSize(300, 260))); }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = !window_.isVisible();
    s.readOnly = true;
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row > 2 || column < 0 || column > 2) return nullptr;
    return cell(cellIndex(column + 1, row + 1));
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return 3; }
  int rowCount() const override { return 3; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  QWidget& window_;
  const CellView& shown_;
  const TForm1& form_;
  const BoardFocus& mark_;
  layout::Language language_;
  std::array<CellAccess*, 9> cells_{};
};

QWindow* CellAccess::window() const { return board_.window(); }
QAccessibleInterface* CellAccess::parent() const { return &board_; }
QAccessibleInterface* CellAccess::table() const { return &board_; }
QString CellAccess::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? velmaro::text(cellName(board_.cells(), k_, board_.language())) : QString();
}
QRect CellAccess::rect() const {
  return board_.onScreen(cellXOf(k_), cellYOf(k_), pictureSize(board_.form().bmpempty, QSize(86, 80)));
}
QAccessible::State CellAccess::state() const {
  QAccessible::State s;
  s.invisible = !board_.gameWindow().isVisible();
  s.readOnly = true;
  s.focusable = true;
  s.focused = board_.focusedOn(k_);
  return s;
}

namespace {

QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
  if (object == nullptr) return nullptr;
  if (object == QCoreApplication::instance()) return new ApplicationAccess;
  if (gameOf(object) != nullptr) return new WindowAccess(static_cast<QWidget*>(object));
  // Known by its name: the toolkit may ask for it before the window holds it.
  if (AccessibleGame* game = gameOf(object->parent()); game != nullptr && object->objectName() == kBoardStopName)
    return new BoardAccess(*game, static_cast<QWidget*>(object));
  if (gameOf(object->parent()) != nullptr && object->objectName() == text(layout::kControls[layout::kLabel2].name))
    return new ResultAccess(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

// Gives the marked cell the focus for readers while the board's stop has
// it: as the stop gains the focus, one turn of the event loop after the
// stop's own focus event (a reader that hears both in the same turn says
// only the board), and as the mark moves.
class MarkFollower final : public QObject {
 public:
  MarkFollower(QWidget* stop, const BoardFocus& mark) : QObject(stop), stop_(stop), mark_(mark) {
    stop->installEventFilter(this);
  }

  // The mark moved, or stayed at the board's edge: a cell it moved to gains the focus.
  void markMoved() {
    if (mark_.cell() != told_) focusMarkedCell();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, this, [this] { focusMarkedCell(); });
    return false;
  }

 private:
  void focusMarkedCell() {
    if (!stop_->hasFocus()) return;
    told_ = mark_.cell();
    QAccessibleEvent focus(stop_, QAccessible::Focus);
    focus.setChild(BoardAccess::indexOf(mark_.cell()));
    QAccessible::updateAccessibility(&focus);
  }

  QWidget* stop_;
  const BoardFocus& mark_;
  int told_ = 0;  // the cell readers were last told has the focus
};

AccessibleGame::AccessibleGame(QWidget& window, const CellView& cells, const TForm1& form, const BoardFocus& mark,
                               layout::Language language)
    : window_(window), cells_(cells), form_(form), mark_(mark), language_(language) {
  static const bool installed = [] {
    QAccessible::installFactory(gameInterfaces);
    return true;
  }();
  (void)installed;
  games().push_back(this);
}

AccessibleGame::~AccessibleGame() { std::erase(games(), this); }

QAccessibleInterface* AccessibleGame::board() const {
  return boardStop_ ? QAccessible::queryAccessibleInterface(boardStop_) : nullptr;
}

void AccessibleGame::laidOut(const std::array<QWidget*, 4>& buttons, QWidget* label2, QWidget* boardStop) {
  label2_ = label2;
  boardStop_ = boardStop;
  follower_ = new MarkFollower(boardStop, mark_);
  for (layout::ControlId id : {layout::kButton1, layout::kButton2, layout::kButton3, layout::kButton4}) {
    const QString description = text(layout::buttonDescription(id, language_));
    buttons[id]->setToolTip(description);
    buttons[id]->setAccessibleDescription(description);
  }
}

// Each cell that shows something new says so; what the event came to is
// said once, as Label2's notification shown afresh. Its new name comes
// first: readers keep the names they have read, and follow their changes.
void AccessibleGame::answered(const EventAnswer& answer) {
  for (int k : answer.renamed) {
    QAccessibleEvent changed(static_cast<BoardAccess*>(board())->cell(k), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  if (answer.mark) follower_->markMoved();
  if (answer.said.empty() || label2_ == nullptr) return;
  announcement_ = text(answer.said);
  QAccessibleEvent renamed(label2_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(label2_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace velmaro

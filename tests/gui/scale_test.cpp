// The real window offscreen on a screen denser than the layout, at the
// scale QT_SCALE_FACTOR sets (125 % to 300 %): the board as grabbed, at
// device pixels, is the pictures drawn for the density, or without a whole
// set of them the pictures themselves scaled sharply; a press on any device
// pixel lands on the cell the layout pixel it shows is in. On a screen too
// small for the layout at its scale, the same at the scale the window fits
// at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/pictures.h"
#include "board/screen_places.h"
#include "gui/game_window.h"
#include "kit/bitmap_file.h"
#include "kit/dense_pictures.h"
#include "kit/screen_scale.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

TBitmap read(const std::string& file) {
  TBitmap picture;
  std::string problem;
  EXPECT_TRUE(readBmpFile(file, picture, problem)) << file << ": " << problem;
  return picture;
}

// What the screen must show of `file` at `scale`: the picture drawn for the
// density, or the picture itself, each scaled from its own size to the
// scale's.
TBitmap expected(std::string_view file, double scale, bool dense) {
  const int factor = std::clamp(static_cast<int>(std::ceil(scale - 1e-6)), 1, kDensestPictures);
  if (!dense) return scaledPicture(read(std::string(file)), 1, scale);
  return scaledPicture(read(densePictureName(file, factor)), factor, scale);
}

// Whether `shown` holds `picture` from its row `from` on, with that row at
// device pixel (x, y).
::testing::AssertionResult holds(const QImage& shown, const TBitmap& picture, int x, int y, int from = 0,
                                 int rows = -1) {
  if (rows < 0) rows = picture.height - from;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < picture.width; ++column) {
      const QRgb want = picture.pixels[static_cast<std::size_t>(from + row) * picture.width + column];
      const QRgb got = shown.pixel(x + column, y + row);
      if ((got | 0xff000000u) != (want | 0xff000000u))
        return ::testing::AssertionFailure()
               << "at device pixel " << x + column << "," << y + row << ": " << std::hex << got << " for " << want;
    }
  return ::testing::AssertionSuccess();
}

// The device pixels a layout pixel the window's board is drawn at: the
// screen's scale, or less where the window had to fit a small screen.
double canvasScale(const GameWindow& window) {
  return window.scaledCanvas() ? window.scaledCanvas()->scale() : window.devicePixelRatioF();
}

// Where a test tool clicks, in Qt's pixels, to press layout pixel `p`.
QPoint qtPoint(const GameWindow& window, Point p) {
  const double toQt = canvasScale(window) / window.devicePixelRatioF();
  return QPoint(static_cast<int>(std::lround((p.x + 0.5) * toQt)), static_cast<int>(std::lround((p.y + 0.5) * toQt)));
}

class DenseScreen : public ::testing::Test {
 protected:
  DenseScreen() {
    for (int i = 0; i < 2000; ++i) chance.add(0.5);
  }
  ScriptedRandom chance;
  QStringList errors;
};

// A classic game with a cross in the top-left cell and the computer's
// nought in the centre.
void playCrossAndNought(GameWindow& window) {
  QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
  QTest::mouseClick(&window, Qt::LeftButton, {}, qtPoint(window, pressPointOf(1)));
  ASSERT_EQ(window.cells().text(), "X...O....");
}

// The board of playCrossAndNought as grabbed at the window's device pixel
// ratio, from the files of the folder it runs in; `dense` says whether
// those are the pictures drawn for the density.
void expectBoardShown(GameWindow& window, bool dense) {
  const double ratio = window.devicePixelRatioF(), scale = canvasScale(window);
  const QImage shown = window.grab().toImage();
  ASSERT_EQ(shown.width(), deviceEdge(window.width(), ratio)) << "the grab is at device pixels";
  ASSERT_EQ(shown.height(), deviceEdge(window.height(), ratio));
  // The board's own rows above the cells, and each cell.
  const TBitmap board = expected(kBoardPicture, scale, dense);
  const int boardTop = deviceEdge(kBoardY, scale), cellsTop = deviceEdge(cellY(1), scale);
  EXPECT_TRUE(holds(shown, board, deviceEdge(kBoardX, scale), boardTop, 0, cellsTop - boardTop)) << "the board";
  for (int k = 1; k <= 9; ++k) {
    const std::string_view file = k == 1 ? kCrossPicture : k == 5 ? kNoughtPicture : kEmptyPicture;
    EXPECT_TRUE(
        holds(shown, expected(file, scale, dense), deviceEdge(cellXOf(k), scale), deviceEdge(cellYOf(k), scale)))
        << "cell " << k << ", " << file;
  }
}

void expectBoardAsDrawn(const QStringList& errors, GameWindow& window, bool dense) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_GT(window.devicePixelRatioF(), 1) << "QT_SCALE_FACTOR sets the scale";
  playCrossAndNought(window);
  EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
  expectBoardShown(window, dense);
}

TEST_F(DenseScreen, ShowsThePicturesDrawnForTheDensityPixelForPixel) {
  GameWindow window(chance, [this](QWidget*, const QString& m) { errors << m; });
  expectBoardAsDrawn(errors, window, true);
}

// The game reads its pictures from the folder it runs in: this one, for as
// long as this lives.
class InFolder {
 public:
  explicit InFolder(const QString& folder) : home_(QDir::currentPath()) { EXPECT_TRUE(QDir::setCurrent(folder)); }
  ~InFolder() { QDir::setCurrent(home_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  QString home_;
};

// Without a whole set of dense pictures (none there, or one of them broken)
// the window shows the pictures themselves scaled, and says nothing of it.
TEST_F(DenseScreen, WithoutAWholeDenseSetScalesThePicturesThemselves) {
  const struct {
    const char* what;
    bool keepDense;
    const char* broken;  // a dense picture written over with bytes that are no bitmap
  } cases[] = {{"no dense pictures", false, nullptr},
               {"a broken tic4@2x.bmp", true, "tic4@2x.bmp"},
               {"a broken tic4@3x.bmp", true, "tic4@3x.bmp"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    for (const QString& file : QDir().entryList({"tic*.bmp"}))
      if (c.keepDense || !file.contains('@')) QFile::copy(file, folder.filePath(file));
    if (c.broken) {
      QFile broken(folder.filePath(c.broken));
      ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
      broken.write("BM not a picture");
    }
    const InFolder there(folder.path());
    QStringList caseErrors;
    GameWindow window(chance, [&](QWidget*, const QString& m) { caseErrors << m; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int factor = static_cast<int>(std::ceil(canvasScale(window) - 1e-6));
    // A broken picture of another density than the screen's spoils nothing.
    const bool dense = c.broken && !QString(c.broken).contains(QString("@%1x").arg(factor));
    expectBoardAsDrawn(caseErrors, window, dense);
  }
}

// A press where a mouse on the screen sends it: at a device pixel, which Qt
// hands on in its own pixels.
void pressAtDevicePixel(GameWindow& window, int x, int y) {
  const double scale = window.devicePixelRatioF();
  const QPointF at(x / scale, y / scale);
  QMouseEvent press(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
}

// The cell the crosses on the board show, 0 for none; -1 for more than one.
int crossAt(const GameWindow& window) {
  int found = 0;
  for (int k = 1; k <= 9; ++k)
    if (window.form().board[k] == kCross) found = found == 0 ? k : -1;
  return found;
}

TEST_F(DenseScreen, APressLandsOnTheCellOfTheLayoutPixelItShows) {
  GameWindow window(chance, [this](QWidget*, const QString& m) { errors << m; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const double scale = canvasScale(window);
  ASSERT_GT(scale, 1);
  // At each cell's press point, in Qt's pixels as a test tool sends it.
  for (int k = 1; k <= 9; ++k) {
    QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
    QTest::mouseClick(&window, Qt::LeftButton, {}, qtPoint(window, pressPointOf(k)));
    EXPECT_EQ(crossAt(window), k) << "the press point of cell " << k;
  }
  // On both sides of each edge of the press grid, at device pixels: the
  // last device pixel of the layout pixel before the edge, and the first of
  // the edge's own.
  const Point centre = pressPointOf(5);
  const struct {
    bool across;
    int edge;  // a layout pixel
  } edges[] = {
      {true, kPressLeft},       {true, kPressGridX + kPressColumnWidth}, {true, kPressGridX + 2 * kPressColumnWidth},
      {false, kPressTop},       {false, kPressGridY + kPressRowHeight},  {false, kPressGridY + 2 * kPressRowHeight},
      {false, kPressBottom + 1}};
  for (const auto& e : edges)
    for (int side : {-1, 0}) {
      QTest::mouseClick(window.button(kButton1), Qt::LeftButton);
      const int device = deviceEdge(e.edge, scale) + side;
      const int x = e.across ? e.edge + side : centre.x, y = e.across ? centre.y : e.edge + side;
      if (e.across)
        pressAtDevicePixel(window, device, deviceEdge(centre.y, scale));
      else
        pressAtDevicePixel(window, deviceEdge(centre.x, scale), device);
      EXPECT_EQ(crossAt(window), cellAtPress(x, y))
          << (e.across ? "x" : "y") << " device pixel " << device << ", layout pixel " << (e.across ? x : y);
    }
}

// On a screen whose free area is smaller than the layout at the screen's
// scale (300 % on 1920 x 1080), the window opens wholly on it, at the
// largest scale that fits, every control and the result line inside it,
// its board drawn at that scale (DenseScreen's tests check how).
TEST(SmallScreen, TheWindowOpensWhollyOnItAtTheLargestScaleThatFits) {
  ScriptedRandom chance;
  GameWindow window(chance, [](QWidget*, const QString&) {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.setLabel2("You lost!");
  const QRect free = window.screen()->availableGeometry();
  ASSERT_LT(free.height(), kFrame.height) << "a screen too small for the layout at its scale";
  EXPECT_TRUE(QTest::qWaitFor([&] { return free.contains(window.frameGeometry()); }))
      << "the frame at " << window.frameGeometry().y() << ", " << window.frameGeometry().height() << " high";
  EXPECT_GE(window.frameGeometry().height(), free.height() - 1) << "as large as fits";
  const double fit = static_cast<double>(free.height()) / kFrame.height;
  EXPECT_NEAR(canvasScale(window), window.devicePixelRatioF() * fit, 0.01);
  for (ControlId id : {kButton1, kButton2, kButton3, kButton4, kLabel2, kLabel1}) {
    QWidget* control = id == kLabel2 || id == kLabel1 ? static_cast<QWidget*>(window.label(id)) : window.button(id);
    EXPECT_TRUE(window.rect().contains(control->geometry())) << kControls[id].name;
  }
}

// Offscreen with a screen where the window fits and one at 300 % where it
// does not (plain_and_small_screens.json): moved from one to the other and
// back, the window takes the size that fits each, its board drawn at that
// size.
TEST(ScreensOfTwoSizes, TheWindowFitsEachScreenItIsMovedTo) {
  QScreen *plain = nullptr, *small = nullptr;
  for (QScreen* s : QGuiApplication::screens()) (s->devicePixelRatio() > 1 ? small : plain) = s;
  if (!plain || !small) GTEST_SKIP() << "needs a plain and a small dense screen";
  ScriptedRandom chance;
  GameWindow window(chance, [](QWidget*, const QString&) {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(window.screen(), plain);
  for (QScreen* to : {small, plain}) {
    window.setScreen(to);
    window.move(to->geometry().topLeft());
    const double fit = std::min(1.0, static_cast<double>(to->availableGeometry().height()) / kFrame.height);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(window.frameGeometry().height() - kFrame.height * fit) < 1; }))
        << "the frame is " << window.frameGeometry().height() << " high on a screen "
        << to->availableGeometry().height() << " high";
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(canvasScale(window) - to->devicePixelRatio() * fit) < 0.01; }))
        << "the board at " << canvasScale(window);
    playCrossAndNought(window);
    expectBoardShown(window, true);
  }
}

// Offscreen with two screens side by side, one at the layout's density and
// one at twice it (two_screens.json): the window opens on the first, and
// moved to the other and back, its board follows each screen's density.
TEST(TwoScreens, TheBoardFollowsTheDensityOfTheScreenTheWindowIsOn) {
  QScreen *plain = nullptr, *dense = nullptr;
  for (QScreen* s : QGuiApplication::screens()) (s->devicePixelRatio() > 1 ? dense : plain) = s;
  if (!plain || !dense) GTEST_SKIP() << "needs a plain and a dense screen";
  ScriptedRandom chance;
  for (int i = 0; i < 100; ++i) chance.add(0.5);
  GameWindow window(chance, [](QWidget*, const QString&) {});
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(window.screen(), plain);
  playCrossAndNought(window);
  expectBoardShown(window, true);
  EXPECT_EQ(window.scaledCanvas(), nullptr);

  for (QScreen* to : {dense, plain}) {
    window.setScreen(to);
    window.move(to->geometry().topLeft() + QPoint(kFrame.x, kFrame.y));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.devicePixelRatioF() == to->devicePixelRatio(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return (window.scaledCanvas() != nullptr) == (to == dense); }))
        << "the window repaints for the new density";
    expectBoardShown(window, true);
  }
}

}  // namespace
}  // namespace velmaro

// The canvas every front end shows, and its repaint rule: the game's own
// drawing is shown as drawn, a repaint the window system asks for runs
// FormPaint first.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "kit/canvas_window.h"
#include "kit/dense_pictures.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

TBitmap square(int side, std::uint32_t colour) {
  return TBitmap{"square", side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side, colour)};
}

TEST(Canvas, StartsLightGreenAndDrawsOpaqueAtTheCornerCutToTheClientArea) {
  Canvas canvas;
  EXPECT_EQ(canvas.pixel(0, 0), 0xffc0dcc0u);
  EXPECT_EQ(canvas.pixel(Canvas::kWidth - 1, Canvas::kHeight - 1), 0xffc0dcc0u);

  const struct {
    int x, y;
    layout::Rect drawn;
  } cases[] = {
      {10, 20, {10, 20, 4, 4}},
      {-2, -3, {0, 0, 2, 1}},  // cut at the top left
      {Canvas::kWidth - 1, Canvas::kHeight - 2, {Canvas::kWidth - 1, Canvas::kHeight - 2, 1, 2}},
      {Canvas::kWidth, 0, {0, 0, 0, 0}},  // wholly outside
      {0, -4, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Canvas fresh;
    const layout::Rect r = fresh.draw(square(4, 0xff112233u), c.x, c.y);
    EXPECT_EQ(r.x, c.drawn.x);
    EXPECT_EQ(r.y, c.drawn.y);
    EXPECT_EQ(r.width, c.drawn.width) << c.x << "," << c.y;
    EXPECT_EQ(r.height, c.drawn.height) << c.x << "," << c.y;
    if (r.width > 0) {
      EXPECT_EQ(fresh.pixel(r.x, r.y), 0xff112233u);
      EXPECT_EQ(fresh.pixel(r.x + r.width - 1, r.y + r.height - 1), 0xff112233u);
    }
  }
}

// In memory of its own a canvas holds only the rows drawn on, and those
// between them: a drawing below the rows held adds rows and keeps what the
// rows held showed; the rest stays the light green without memory.
TEST(Canvas, HoldsOnlyTheRowsDrawnOn) {
  Canvas canvas;
  EXPECT_EQ(canvas.heldRows(), 0);
  canvas.draw(square(4, 0xff112233u), 10, 20);
  EXPECT_EQ(canvas.heldTop(), 20);
  EXPECT_EQ(canvas.heldRows(), 4);
  canvas.draw(square(4, 0xff445566u), 0, 100);
  EXPECT_EQ(canvas.heldTop(), 20);
  EXPECT_EQ(canvas.heldRows(), 84);
  EXPECT_EQ(canvas.pixel(10, 20), 0xff112233u);
  EXPECT_EQ(canvas.pixel(3, 103), 0xff445566u);
  EXPECT_EQ(canvas.pixel(10, 50), 0xffc0dcc0u);
  EXPECT_EQ(canvas.pixel(10, 0), 0xffc0dcc0u);
  EXPECT_EQ(canvas.row(5)[0], 0xffc0dcc0u);
}

TEST(Canvas, DrawsIntoMemoryTheFrontEndHandsIt) {
  std::vector<std::uint32_t> memory(static_cast<std::size_t>(Canvas::kWidth) * Canvas::kHeight, 0);
  Canvas canvas(memory.data());
  EXPECT_EQ(memory[0], 0xffc0dcc0u);
  canvas.draw(square(2, 0xff0000ffu), 1, 1);
  EXPECT_EQ(memory[Canvas::kWidth + 1], 0xff0000ffu);
}

// A front end that records what it is asked to show, and whose pictures are
// squares of one colour each (the board background is grey).
class ShowingWindow final : public CanvasWindow {
 public:
  bool readPicture(TBitmap& into, const std::string& file, std::string&) override {
    ++reads[file];
    into = file == "tic2.bmp" ? square(300, 0xff808080u) : square(80, 0xff000000u | static_cast<unsigned>(file[3]));
    into.name = file;
    return true;
  }
  void setLabel2(std::string_view) override {}
  void enableButton3(bool) override {}
  void showError(std::string_view) override {}
  void terminate() override {}
  std::vector<layout::Rect> asked;
  std::map<std::string, int> reads;  // by file

 protected:
  void showDrawn(const layout::Rect& part, const layout::Rect&) override { asked.push_back(part); }
};

TEST(RepaintRule, TheGamesDrawingIsShownAsDrawnAndASystemRepaintRunsFormPaint) {
  ShowingWindow window;
  ScriptedRandom chance;
  TForm1 form(window, chance);
  form.FormCreate();
  form.Button2Click();  // a giveaway game: nine empty cells drawn by the game itself
  EXPECT_EQ(window.asked.size(), 9u);
  EXPECT_EQ(window.asked.front().x, 44);
  EXPECT_EQ(window.asked.front().y, 78);

  // The paint that follows shows the canvas as it is: no FormPaint, so the
  // background is not drawn over the cells.
  window.asked.clear();
  window.repaintCanvas(form);
  EXPECT_TRUE(window.asked.empty());
  EXPECT_EQ(window.canvas().pixel(20, 60), 0xffc0dcc0u) << "the background was never drawn";

  // A repaint the window system asks for draws the background and the board
  // from the state, without asking to be shown again.
  window.repaintCanvas(form);
  EXPECT_TRUE(window.asked.empty());
  EXPECT_EQ(window.canvas().pixel(20, 60), 0xff808080u);
  EXPECT_EQ(window.canvas().pixel(44, 78), 0xff000000u | '5');
}

// On a dense screen the game's drawing lands on a canvas at the screen's
// density too: a new scale's canvas is filled from the state by the next
// repaint, even one that would only show what the game drew, and follows
// the game's drawing from then on.
TEST(RepaintRule, ACanvasAtANewScaleIsFilledByTheNextRepaintAndFollowsTheGame) {
  ShowingWindow window;
  ScriptedRandom chance;
  for (int i = 0; i < 50; ++i) chance.add(0.5);
  TForm1 form(window, chance);
  form.FormCreate();
  window.setScale(1);
  EXPECT_EQ(window.scaledCanvas(), nullptr) << "none at the layout's own density";
  form.Button2Click();  // nine empty cells drawn by the game itself

  window.setScale(2);
  const ScaledCanvas* dense = window.scaledCanvas();
  ASSERT_NE(dense, nullptr);
  EXPECT_EQ(dense->width(), 680);
  window.repaintCanvas(form);
  EXPECT_EQ(dense->pixel(2 * 20, 2 * 60), 0xff808080u) << "the background, drawn by FormPaint";
  EXPECT_EQ(dense->pixel(2 * 44 + 1, 2 * 78 + 1), 0xff000000u | '5');
  form.FormMouseDown(50, 100);  // the player's cross in the top-left cell
  EXPECT_EQ(dense->pixel(2 * 44 + 1, 2 * 78 + 1), 0xff000000u | '3');
  window.setScale(2);
  EXPECT_EQ(window.scaledCanvas(), dense) << "the same scale keeps its canvas";

  window.setScale(1.5);
  ASSERT_NE(window.scaledCanvas(), nullptr);
  EXPECT_EQ(window.scaledCanvas()->width(), 510);
  window.repaintCanvas(form);
  EXPECT_EQ(window.scaledCanvas()->pixel(66, 117), 0xff000000u | '3');
  window.setScale(1);
  EXPECT_EQ(window.scaledCanvas(), nullptr);
}

// Each picture file is read once, at the game's door: the four pictures,
// and for each density the screen shows the same drawn for it, whether the
// window knows its scale before the game reads its pictures or only later.
TEST(PictureDoor, ReadsEveryFileOnce) {
  for (bool scaleFirst : {true, false}) {
    SCOPED_TRACE(scaleFirst ? "the scale known first" : "the scale known after the pictures are read");
    ShowingWindow window;
    ScriptedRandom chance;
    TForm1 form(window, chance);
    if (scaleFirst) window.setScale(2);
    form.FormCreate();
    window.setScale(2);
    window.repaintCanvas(form);
    window.setScale(3);  // the window moved to a screen of another density
    window.repaintCanvas(form);
    std::map<std::string, int> once;
    for (std::string_view file : kPictureFiles)
      for (int factor : {1, 2, 3}) once[densePictureName(file, factor)] = 1;
    EXPECT_EQ(window.reads, once);
  }
}

TEST(Layout, TheTabOrderHoldsEachButtonOnceAndNoLabel) {
  for (std::size_t id = 0; id < layout::kControls.size(); ++id) {
    const auto control = static_cast<layout::ControlId>(id);
    const bool button = layout::kControls[id].kind == layout::Kind::button;
    EXPECT_EQ(std::count(layout::kTabOrder.begin(), layout::kTabOrder.end(), control), button ? 1 : 0);
    EXPECT_EQ(layout::tabIndexOf(control) >= 0, button) << layout::kControls[id].name;
  }
}

}  // namespace
}  // namespace velmaro

// The front end's half of the game in the kit: which handler each event of
// the window system reaches, and when none does; the start-up probe.

#include "kit/form_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "board/screen_places.h"
#include "kit/bitmap_file.h"
#include "kit/key_codes.h"
#include "kit/scaled_canvas.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

// A front end that shows nothing and records what the host asks of it. Its
// pictures are single pixels named after their files; `unreadable` is not.
class RecordingFrontEnd final : public FormHost {
 public:
  explicit RecordingFrontEnd(RandomSource& chance, StartupProbe probe = StartupProbe(false),
                             std::string unreadable = "")
      : FormHost(chance, probe), unreadable_(std::move(unreadable)) {}

  bool readPicture(TBitmap& into, const std::string& file, std::string& problem) override {
    if (file == unreadable_) {
      problem = "it is not there";
      return false;
    }
    into = TBitmap{file, 1, 1, {0xff000000u}};
    return true;
  }
  void setLabel2(std::string_view) override {}
  using FormHost::waitsForFirstFrame;

  std::vector<std::string> asked;

 protected:
  void enableButton(ControlId button, bool enabled) override {
    asked.push_back(std::string(kControls[button].name) + (enabled ? " on" : " off"));
  }
  void passFocus(ControlId from, ControlId to) override {
    asked.push_back("focus " + std::string(kControls[from].name) + " to " + std::string(kControls[to].name));
  }
  void showErrorBox(std::string_view message) override { asked.push_back("box: " + std::string(message)); }
  void endProgram() override { asked.push_back("end"); }
  void quit(int status) override { asked.push_back("quit " + std::to_string(status)); }
  void showDrawn(const Rect&, const Rect&) override {}

 private:
  std::string unreadable_;
};

TEST(FormHost, EventsReachTheFormOnlyOnceItIsCreatedAndUntilTheProgramEnds) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  const Point centre = pressPointOf(5);
  host.click(kButton1);
  EXPECT_FALSE(host.key(std::nullopt, kKeyEscape));
  EXPECT_EQ(host.form().mode, kNoGame);
  EXPECT_TRUE(host.asked.empty());

  host.createForm();
  host.paint();
  host.click(kButton2);
  for (int i = 0; i < 20; ++i) chance.add(0.5);
  host.press(centre.x, centre.y);
  EXPECT_EQ(host.form().pboard[5], kCross);
  EXPECT_EQ(host.cells().at(5), 'X') << "the screen follows what the game drew";
  EXPECT_FALSE(host.key(kButton2, 'A'));
  EXPECT_TRUE(host.running());

  EXPECT_TRUE(host.key(std::nullopt, kKeyEscape));
  EXPECT_FALSE(host.running());
  // After the end, nothing reaches the form, and every key is the game's.
  host.click(kButton1);
  host.press(pressPointOf(1).x, pressPointOf(1).y);
  EXPECT_TRUE(host.key(kButton1, kKeyEscape));
  EXPECT_EQ(host.form().mode, kGiveaway);
  EXPECT_EQ(host.form().pboard[1], kEmpty);
  EXPECT_EQ(host.asked, (std::vector<std::string>{"Button3 on", "focus Button3 to Button1", "Button3 off", "end"}));
}

TEST(FormHost, EscEndsTheProgramWhateverHasTheFocusAndOtherKeysAreTheToolkits) {
  const std::optional<ControlId> focuses[] = {std::nullopt, kButton1, kButton2, kButton3, kButton4};
  for (const auto focus : focuses) {
    ScriptedRandom chance;
    RecordingFrontEnd host(chance);
    host.createForm();
    for (std::uint16_t other : {kKeyTab, kKeyReturn, kKeySpace, std::uint16_t{'A'}})
      EXPECT_FALSE(host.key(focus, other));
    EXPECT_TRUE(host.running());
    EXPECT_TRUE(host.key(focus, kKeyEscape));
    EXPECT_EQ(host.asked, std::vector<std::string>{"end"}) << (focus ? kControls[*focus].name : "the window");
  }
}

// The same long stream of chances for every host that draws from it.
class Stream final : public RandomSource {
 public:
  double random() override {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  void randomize() override {}

 private:
  std::uint64_t state_ = 1;
};

TEST(FormHost, ABoardKeyIsExactlyAClickOnItsCell) {
  // Whole games of each variant, from each opening: the same cells pressed
  // by keys on one host and by the mouse on another end the same.
  for (ControlId game : {kButton1, kButton2, kButton4}) {
    for (bool pass : {false, true}) {
      Stream keysChance, mouseChance;
      RecordingFrontEnd keys(keysChance), mouse(mouseChance);
      keys.createForm();
      mouse.createForm();
      keys.click(game);
      mouse.click(game);
      if (pass) {
        keys.click(kButton3);
        mouse.click(kButton3);
      }
      // Every cell in turn, by the digit row, the keypad and the mark.
      const std::uint16_t byKey[] = {'1', kKeyNumpad0 + 8, '3', kKeyNumpad0 + 4, '5', '6', kKeyNumpad0 + 1, '8', '9'};
      BoardFocus mark;  // where the host's mark is, followed here
      for (int i = 0; i < 9; ++i) {
        const int k = cellOfKey(byKey[i]);
        if (i % 3 == 2) {  // by the mark: walk to the cell, then Space or Enter
          while (mark.cell() != k) {
            const std::uint16_t arrow = columnOf(mark.cell()) < columnOf(k)   ? kKeyRight
                                        : columnOf(mark.cell()) > columnOf(k) ? kKeyLeft
                                        : rowOf(mark.cell()) < rowOf(k)       ? kKeyDown
                                                                              : kKeyUp;
            EXPECT_TRUE(keys.boardKey(true, arrow));
            mark.move(arrow);
            EXPECT_EQ(keys.boardFocus().cell(), mark.cell());
          }
          EXPECT_EQ(keys.form().board, mouse.form().board) << "an arrow pressed a cell";
          EXPECT_TRUE(keys.boardKey(true, i % 2 ? kKeySpace : kKeyReturn));
        } else {
          EXPECT_TRUE(keys.boardKey(false, byKey[i]));
        }
        mouse.press(pressPointOf(k).x, pressPointOf(k).y);
        const std::string where =
            std::string(kControls[game].name) + (pass ? " after the pass" : "") + ", cell " + std::to_string(k);
        EXPECT_EQ(keys.form().board, mouse.form().board) << where;
        EXPECT_EQ(keys.form().pboard, mouse.form().pboard) << where;
        EXPECT_EQ(keys.form().result, mouse.form().result) << where;
        EXPECT_EQ(keys.cells().text(), mouse.cells().text()) << where;
        EXPECT_EQ(keys.asked, mouse.asked) << where;
      }
      EXPECT_EQ(keys.form().mode, mouse.form().mode);
    }
  }
}

TEST(FormHost, TheMarksKeysAreTheBoardsOnlyWhileItHasTheFocus) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  EXPECT_FALSE(host.boardKey(false, '5')) << "before the form is created";
  host.createForm();
  host.click(kButton4);
  for (std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeySpace, kKeyReturn, kKeyTab, kKeyEscape,
                            std::uint16_t{'0'}, std::uint16_t{'A'}})
    EXPECT_FALSE(host.boardKey(false, key)) << "off the board, key " << key << " is the toolkit's";
  EXPECT_EQ(host.boardFocus().cell(), 5);
  EXPECT_EQ(host.cells().text(), "---------");
  for (std::uint16_t key : {kKeyTab, kKeyEscape, std::uint16_t{'0'}, std::uint16_t{'A'}})
    EXPECT_FALSE(host.boardKey(true, key)) << "on the board, key " << key << " is the toolkit's";
  EXPECT_TRUE(host.boardKey(true, kKeyUp));
  EXPECT_EQ(host.boardFocus().cell(), 4);
  EXPECT_EQ(host.cells().text(), "---------") << "the mark is no part of what the game draws";
  host.key(std::nullopt, kKeyEscape);
  EXPECT_FALSE(host.boardKey(true, kKeySpace)) << "after the end";
  EXPECT_FALSE(host.boardKey(false, '1'));
}

TEST(FormHost, ADisabledButtonOrALabelTakesNoClick) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  host.createForm();
  host.click(kButton3);  // before any game: nothing, and the button stays enabled
  EXPECT_TRUE(host.enabled(kButton3));
  host.click(kButton1);
  chance.add(0.2);
  host.click(kButton3);
  EXPECT_EQ(host.form().opener, kComputerOpened);
  EXPECT_FALSE(host.enabled(kButton3));
  host.click(kButton3);
  host.click(kLabel2);
  EXPECT_EQ(chance.draws(), 1) << "a second opening";
  host.click(kButton2);
  EXPECT_TRUE(host.enabled(kButton3));
  // Before it is disabled, the pass hands the focus on to the next stop.
  EXPECT_EQ(host.asked,
            (std::vector<std::string>{"Button3 on", "focus Button3 to Button1", "Button3 off", "Button3 on"}));
}

TEST(FormHost, TheNextTabStopIsTheNextEnabledButtonInTheLayoutsOrder) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  host.createForm();
  host.click(kButton1);
  for (std::size_t i = 0; i < kTabOrder.size(); ++i)
    EXPECT_EQ(host.nextTabStop(kTabOrder[i]), kTabOrder[(i + 1) % kTabOrder.size()]) << kControls[kTabOrder[i]].name;
  // A move disables the pass: the stop after Button4 is then Button1.
  for (int i = 0; i < 10; ++i) chance.add(0.5);
  host.press(pressPointOf(5).x, pressPointOf(5).y);
  EXPECT_FALSE(host.enabled(kButton3));
  EXPECT_EQ(host.nextTabStop(kButton4), kButton1);
  EXPECT_EQ(host.asked.back(), "Button3 off");
}

// What the probe wrote to a stream of its own.
std::string contents(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// A front end that reads the shipped pictures and shows nothing.
class PictureFrontEnd final : public FormHost {
 public:
  explicit PictureFrontEnd(RandomSource& chance) : FormHost(chance, StartupProbe(false)) {}
  bool readPicture(TBitmap& into, const std::string& file, std::string& problem) override {
    if (!readBmpFile(std::string(VELMARO_PICTURES_DIR) + "/" + file, into, problem)) return false;
    into.name = file;  // as the game reads it, by bare name
    return true;
  }
  void setLabel2(std::string_view) override {}

 protected:
  void enableButton(ControlId, bool) override {}
  void passFocus(ControlId, ControlId) override {}
  void showErrorBox(std::string_view) override {}
  void endProgram() override {}
  void quit(int) override {}
  void showDrawn(const Rect&, const Rect&) override {}
};

// Whether `canvas` shows the picture file `file` at device pixel (x, y),
// its first `rows` rows, or all.
bool showsFile(const ScaledCanvas& canvas, const std::string& file, int x, int y, int rows = -1) {
  TBitmap expected;
  std::string problem;
  if (!readBmpFile(std::string(VELMARO_PICTURES_DIR) + "/" + file, expected, problem)) return false;
  for (int row = 0; row < (rows < 0 ? expected.height : rows); ++row)
    for (int column = 0; column < expected.width; ++column)
      if (canvas.pixel(x + column, y + row) != expected.pixels[static_cast<std::size_t>(row) * expected.width + column])
        return false;
  return true;
}

// A scale set while a game is on: the next repaint fills the new canvas from
// the game's state, though the game drew since, and what the game draws
// later lands on it too; back at 1 there is none.
TEST(CanvasWindow, AScaledCanvasIsFilledOnTheNextRepaintAndFollowsTheGamesDrawing) {
  Stream chance;
  PictureFrontEnd host(chance);
  host.createForm();
  host.click(kButton1);
  EXPECT_EQ(host.scaledCanvas(), nullptr);
  host.setScale(2);
  ASSERT_NE(host.scaledCanvas(), nullptr);
  const ScaledCanvas& canvas = *host.scaledCanvas();
  EXPECT_EQ(canvas.width(), 680);
  host.press(pressPointOf(5).x, pressPointOf(5).y);  // the game draws before any repaint
  host.paint();
  EXPECT_TRUE(showsFile(canvas, "tic3@2x.bmp", 2 * cellXOf(5), 2 * cellYOf(5)));
  // The board above its cells, which only the repaint draws.
  EXPECT_TRUE(showsFile(canvas, "tic2@2x.bmp", 2 * kBoardX, 2 * kBoardY, 2 * (cellYOf(1) - kBoardY)));
  host.click(kButton1);  // a new game draws its empty cells
  EXPECT_TRUE(showsFile(canvas, "tic5@2x.bmp", 2 * cellXOf(5), 2 * cellYOf(5)));
  host.setScale(1);
  EXPECT_EQ(host.scaledCanvas(), nullptr);
}

TEST(StartupProbe, WritesErrorsInPlaceOfTheBoxAndQuitsAfterTheFirstFrameWithTheirStatus) {
  const struct {
    bool watching;
    const char* unreadable;
    std::vector<std::string> asked;
    const char* out;
    const char* err;
  } cases[] = {
      {true, "", {"quit 0"}, "first frame\n", ""},
      {true,
       "tic4.bmp",
       {"quit 1"},
       "first frame\n",
       "Cannot load the picture \"tic4.bmp\": it is not there. The picture after it was not read and may fail too.\n"},
      {false,
       "tic4.bmp",
       {"box: Cannot load the picture \"tic4.bmp\": it is not there. The picture after it was not read and may fail "
        "too."},
       "",
       ""},
  };
  for (const auto& c : cases) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    ScriptedRandom chance;
    RecordingFrontEnd host(chance, StartupProbe(c.watching, out, err), c.unreadable);
    host.createForm();
    EXPECT_EQ(host.waitsForFirstFrame(), c.watching);
    host.paint();
    host.painted();
    host.painted();  // only the first frame ends the probe
    EXPECT_FALSE(host.waitsForFirstFrame());
    EXPECT_EQ(host.asked, c.asked) << c.unreadable;
    EXPECT_EQ(contents(out), c.out);
    EXPECT_EQ(contents(err), c.err);
    std::fclose(out);
    std::fclose(err);
  }
}

}  // namespace
}  // namespace velmaro

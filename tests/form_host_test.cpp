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
#include "recording_front_end.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

using namespace layout;

using testing::RecordingFrontEnd;

TEST(FormHost, EventsReachTheFormOnlyOnceItIsCreatedAndUntilTheProgramEnds) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  const Point centre = pressPointOf(5);
  host.click(kButton1);
  EXPECT_FALSE(host.key(std::nullopt, kKeyEscape).taken);
  EXPECT_EQ(host.form().mode, kNoGame);
  EXPECT_TRUE(host.asked.empty());

  host.createForm();
  host.paint();
  host.click(kButton2);
  for (int i = 0; i < 20; ++i) chance.add(0.5);
  host.press(centre.x, centre.y);
  EXPECT_EQ(host.form().pboard[5], kCross);
  EXPECT_EQ(host.cells().at(5), 'X') << "the screen follows what the game drew";
  EXPECT_FALSE(host.key(FocusStop::on(kButton2), 'A').taken);
  EXPECT_TRUE(host.running());

  EXPECT_TRUE(host.key(std::nullopt, kKeyEscape).taken);
  EXPECT_FALSE(host.running());
  // After the end, nothing reaches the form, and every key is the game's.
  host.click(kButton1);
  host.press(pressPointOf(1).x, pressPointOf(1).y);
  EXPECT_TRUE(host.key(FocusStop::on(kButton1), kKeyEscape).taken);
  EXPECT_EQ(host.form().mode, kGiveaway);
  EXPECT_EQ(host.form().pboard[1], kEmpty);
  EXPECT_EQ(host.asked, (std::vector<std::string>{"Button3 on", "Button3 off", "end"}));
}

TEST(FormHost, EscEndsTheProgramWhateverHasTheFocusAndOtherKeysAreTheToolkits) {
  const std::optional<FocusStop> focuses[] = {std::nullopt,
                                              FocusStop::board(),
                                              FocusStop::on(kButton1),
                                              FocusStop::on(kButton2),
                                              FocusStop::on(kButton3),
                                              FocusStop::on(kButton4)};
  for (const auto focus : focuses) {
    ScriptedRandom chance;
    RecordingFrontEnd host(chance);
    host.createForm();
    // On the board Space and Enter are its own, pressing the marked cell.
    const bool onBoard = focus && focus->isBoard();
    for (std::uint16_t other : {kKeyTab, kKeyReturn, kKeySpace, std::uint16_t{'A'}})
      EXPECT_EQ(host.key(focus, other).taken, onBoard && pressesMark(other)) << "key " << other;
    EXPECT_TRUE(host.running());
    EXPECT_TRUE(host.key(focus, kKeyEscape, kControlHeld).taken) << "Esc with Ctrl held";
    const std::string where = std::string(!focus             ? "the window"
                                          : focus->isBoard() ? "the board"
                                                             : kControls[*focus->button].name);
    EXPECT_EQ(host.asked, std::vector<std::string>{"end"}) << where;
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
            EXPECT_EQ(keys.key(FocusStop::board(), arrow).mark, std::optional(mark.move(arrow) ? mark.cell() : 0));
            EXPECT_EQ(keys.boardFocus().cell(), mark.cell());
          }
          EXPECT_EQ(keys.form().board, mouse.form().board) << "an arrow pressed a cell";
          EXPECT_TRUE(keys.key(FocusStop::board(), i % 2 ? kKeySpace : kKeyReturn).taken);
        } else {
          EXPECT_TRUE(keys.key(i % 2 ? std::nullopt : std::optional(FocusStop::on(kButton2)), byKey[i]).taken);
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

TEST(FormHost, TheMarksKeysAreTheBoardsOnlyWhileItHasTheFocusAndNoKeyWithCtrlAltOrMetaIsAMove) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  EXPECT_FALSE(host.key(std::nullopt, '5').taken) << "before the form is created";
  host.createForm();
  host.click(kButton4);
  const std::optional<FocusStop> offBoard[] = {std::nullopt, FocusStop::on(kButton1)};
  for (const auto focus : offBoard)
    for (std::uint16_t key : {kKeyLeft, kKeyUp, kKeyRight, kKeyDown, kKeySpace, kKeyReturn, kKeyTab, std::uint16_t{'0'},
                              std::uint16_t{'A'}}) {
      const EventAnswer answer = host.key(focus, key);
      EXPECT_FALSE(answer.taken) << "off the board, key " << key << " is the toolkit's";
      EXPECT_FALSE(answer.mark);
    }
  for (unsigned held : {kControlHeld, kAltHeld, kMetaHeld})
    for (std::uint16_t key : {kKeyUp, kKeySpace, std::uint16_t{'5'}, std::uint16_t{kKeyNumpad0 + 5}})
      EXPECT_FALSE(host.key(FocusStop::board(), key, held).taken) << "key " << key << " with modifiers " << held;
  EXPECT_EQ(host.boardFocus().cell(), 5);
  EXPECT_EQ(host.cells().text(), "---------");
  for (std::uint16_t key : {kKeyTab, std::uint16_t{'0'}, std::uint16_t{'A'}})
    EXPECT_FALSE(host.key(FocusStop::board(), key).taken) << "on the board, key " << key << " is the toolkit's";
  const EventAnswer up = host.key(FocusStop::board(), kKeyUp, kShiftHeld);
  EXPECT_TRUE(up.taken) << "Shift makes no shortcut";
  EXPECT_EQ(up.mark, std::optional(4));
  EXPECT_EQ(up.drawn.width, 0);
  EXPECT_EQ(host.cells().text(), "---------") << "the mark is no part of what the game draws";
  host.key(std::nullopt, kKeyEscape);
  EXPECT_TRUE(host.key(FocusStop::board(), kKeySpace).taken) << "after the end every key is the game's";
  EXPECT_EQ(host.boardFocus().cell(), 4);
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
  EXPECT_EQ(host.asked, (std::vector<std::string>{"Button3 on", "Button3 off", "Button3 on"}));
}

// The pass, disabled while it has the focus, hands it on to the board, the
// stop after it: a second Space or Enter there plays on the board and keeps
// the computer's opening. Disabled by a move while it has the focus, the
// same; while another control has it, the focus stays.
TEST(FormHost, ThePassHandsTheFocusOnToTheBoardSoASecondPressPlaysThere) {
  for (ControlId game : {kButton1, kButton2, kButton4}) {
    Stream chance;
    RecordingFrontEnd host(chance);
    host.createForm();
    host.focus = FocusStop::on(game);
    host.follow(host.click(game));
    host.focus = FocusStop::on(kButton3);
    const EventAnswer pass = host.follow(host.click(kButton3));
    EXPECT_EQ(pass.focus, std::optional(FocusStop::board())) << kControls[game].name;
    const std::string opened = host.cells().text();
    const EventAnswer again = host.follow(host.key(host.focus, kKeySpace));
    EXPECT_TRUE(again.taken);
    EXPECT_EQ(host.form().opener, kComputerOpened) << "no new game";
    for (int k = 1; k <= 9; ++k) {
      if (opened[k - 1] == 'X' || opened[k - 1] == 'O') {
        EXPECT_EQ(host.cells().at(k), opened[k - 1]) << "cell " << k;
      }
    }
  }
  Stream chance;
  RecordingFrontEnd host(chance);
  host.createForm();
  host.click(kButton1);
  host.focus = FocusStop::on(kButton3);
  EXPECT_EQ(host.key(host.focus, '5').focus, std::optional(FocusStop::board())) << "a move while the pass has it";
  host.click(kButton1);
  host.focus = FocusStop::on(kButton2);
  EXPECT_EQ(host.key(host.focus, '5').focus, std::nullopt) << "a move while another button has it";
}

TEST(FormHost, TheStopsOfTheFocusAreTheEnabledButtonsInTheLayoutsOrderThenTheBoard) {
  ScriptedRandom chance;
  RecordingFrontEnd host(chance);
  host.createForm();
  host.click(kButton1);
  std::vector<FocusStop> stops;
  for (ControlId id : kTabOrder) stops.push_back(FocusStop::on(id));
  stops.push_back(FocusStop::board());
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(host.nextStop(stops[i]), stops[(i + 1) % stops.size()]) << i;
    EXPECT_EQ(host.nextStop(stops[(i + 1) % stops.size()], true), stops[i]) << i;
  }
  // A move disables the pass: the stop after Button4 is then the board.
  for (int i = 0; i < 10; ++i) chance.add(0.5);
  host.press(pressPointOf(5).x, pressPointOf(5).y);
  EXPECT_FALSE(host.enabled(kButton3));
  EXPECT_EQ(host.nextStop(FocusStop::on(kButton4)), FocusStop::board());
  EXPECT_EQ(host.nextStop(FocusStop::board(), true), FocusStop::on(kButton4));
  EXPECT_EQ(host.nextStop(FocusStop::on(kButton3)), FocusStop::board()) << "from the disabled pass itself";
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

 protected:
  void showLabel2(std::string_view) override {}
  void enableButton(ControlId, bool) override {}
  bool buttonHasFocus(ControlId) const override { return false; }
  void showErrorBox(std::string_view) override {}
  void endProgram() override {}
  void quit(int) override {}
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

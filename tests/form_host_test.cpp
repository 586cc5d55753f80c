// The front end's half of the game in the kit: which handler each event of
// the window system reaches, and when none does; the start-up probe.

#include "kit/form_host.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "board/screen_places.h"
#include "kit/key_codes.h"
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

  bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) override {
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
  void showDrawn(const Rect&) override {}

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

TEST(StartupProbe, WritesErrorsInPlaceOfTheBoxAndQuitsAfterTheFirstFrameWithTheirStatus) {
  const struct {
    bool watching;
    const char* unreadable;
    std::vector<std::string> asked;
    const char* out;
    const char* err;
  } cases[] = {
      {true, "", {"quit 0"}, "first frame\n", ""},
      {true, "tic4.bmp", {"quit 1"}, "first frame\n", "Cannot load the picture \"tic4.bmp\": it is not there. The picture after it was not read and may fail too.\n"},
      {false, "tic4.bmp", {"box: Cannot load the picture \"tic4.bmp\": it is not there. The picture after it was not read and may fail too."}, "", ""},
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

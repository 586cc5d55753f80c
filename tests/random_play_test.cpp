// Long random sequences of every event the window delivers: the three new
// games at any moment, the pass, presses anywhere (borders and outside
// included) and repaints. Each step must keep the rules of a turn; run under
// the sanitizers, this also finds memory and undefined-behaviour faults.

#include <gtest/gtest.h>

#include <random>

#include "board/screen_places.h"
#include "explorer/rules.h"

namespace velmaro::explore {
namespace {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : g_(seed) {}
  double random() override { return static_cast<double>(g_() >> 11) * 0x1.0p-53; }
  void randomize() override { ++reseeds; }
  long reseeds = 0;

 private:
  std::mt19937_64 g_;
};

std::string screenFaults(const Position& p) {
  const IntBoard cells = cellsOf(p);
  for (int k = 1; k <= 9; ++k) {
    char want = '-';
    if (p.state.mode == 1 || p.state.mode == 2) want = ".XO"[cells[k]];
    if (p.state.mode == 3 && cells[k] == kCross) want = 'X';
    if (p.window.screen()[k - 1] != want) return "the screen " + p.window.screen() + " does not show " + text(cells);
  }
  return "";
}

TEST(RandomPlay, EverySequenceOfEventsKeepsTheRules) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    std::mt19937_64 events(seed);
    SeededRandom chance(seed * 7919);
    RecordingWindow window;
    TForm1 form(window, chance);
    form.FormCreate();
    form.FormPaint();
    std::vector<std::string> faults;
    for (int step = 0; step < 50000 && faults.size() < 5; ++step) {
      const Position before{form, window};
      const unsigned what = static_cast<unsigned>(events() % 40);
      int k = -1;  // the cell of an accepted move, 0 for the pass, -1 for anything else
      form.clickcol = 0;
      if (what == 0)
        form.Button1Click();
      else if (what == 1)
        form.Button2Click();
      else if (what == 2)
        form.Button4Click();
      else if (what == 3) {
        if (window.button3()) {
          form.Button3Click();
          if (form.mode != 0) k = 0;
        }
      } else if (what == 4) {
        form.FormPaint();
      } else {
        // Mostly on the board and just round its edges, sometimes anywhere in
        // and around the window.
        const bool anywhere = what < 10;
        const int x = anywhere ? static_cast<int>(events() % 400) - 30
                               : kPressLeft - 2 + static_cast<int>(events() % (kPressRight - kPressLeft + 6));
        const int y = anywhere ? static_cast<int>(events() % 560) - 30
                               : kPressTop - 2 + static_cast<int>(events() % (kPressBottom - kPressTop + 5));
        form.FormMouseDown(x, y);
        if (form.clickcol != 0) {
          if (form.clickcol < 1 || form.clickcol > 3 || form.clickrow < 1 || form.clickrow > 3)
            faults.push_back("a press reached the board outside its cells");
          k = cellIndex(form.clickcol, form.clickrow);
        } else if (cellsOf(Position{form, window}) != cellsOf(before) || form.mode != before.state.mode) {
          faults.push_back("an ignored press changed the game");
        }
      }
      const Position after{form, window};
      if (const std::string s = screenFaults(after); !s.empty()) faults.push_back(s);
      if (what <= 2 && (after.window.label() != "" || !after.window.button3() || after.state.opener != 0 ||
                        cellsOf(after) != IntBoard{}))
        faults.push_back("a new game did not start afresh");
      if (k >= 0 && form.mode != 0)
        for (std::string& f : turnFaults(static_cast<Variant>(form.mode), before, k, after))
          faults.push_back(std::move(f));
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << "seed " << seed;
  }
}

}  // namespace
}  // namespace velmaro::explore

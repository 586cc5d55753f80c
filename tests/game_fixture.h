#pragma once
// A game on a recording window with scripted chance, for tests.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "board/screen_places.h"
#include "replay/replay.h"

namespace velmaro::testing {

// A game of its own, for a test that needs a fresh one per case.
struct FreshGame {
  RecordingWindow w;
  ScriptedRandom r;
  TForm1 f{w, r};
  FreshGame() { f.FormCreate(); }
};

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    form.FormCreate();
    form.FormPaint();
  }

  void draws(std::initializer_list<double> us) {
    for (double u : us) chance.add(u);
  }
  // A press on cell k.
  void click(int k) {
    const Point p = pressPointOf(k);
    form.FormMouseDown(p.x, p.y);
  }

  // Boards from nine digits, cells k = 1..9.
  static ByteBoard byteBoard(const std::string& digits) {
    ByteBoard b;
    for (int k = 1; k <= 9; ++k) b[k] = static_cast<std::uint8_t>(digits[k - 1] - '0');
    return b;
  }
  static IntBoard intBoard(const std::string& digits) {
    IntBoard b;
    for (int k = 1; k <= 9; ++k) b[k] = digits[k - 1] - '0';
    return b;
  }
  template <class Cell>
  static std::string digits(const Cells<Cell>& b) {
    std::string s;
    for (int k = 1; k <= 9; ++k) s += static_cast<char>('0' + b[k]);
    return s;
  }

  RecordingWindow window;
  ScriptedRandom chance;
  TForm1 form{window, chance};
};

}  // namespace velmaro::testing

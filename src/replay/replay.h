#pragma once
// velmaro-replay: drives the game core from a script of commands, one a line,
// and prints the game's state after each. The random source takes its numbers
// from the script, so every game can be replayed exactly.

#include <deque>
#include <iosfwd>
#include <string>

#include "app/main_window.h"
#include "app/null_window.h"
#include "kit/cell_view.h"

namespace velmaro {

// Numbers handed out in the order the script gave them.
class ScriptedRandom final : public RandomSource {
 public:
  struct OutOfDraws {};

  void add(double u) { queue_.push_back(u); }
  double random() override;
  void randomize() override { ++reseeds_; }

  long long draws() const { return draws_; }
  long long reseeds() const { return reseeds_; }

 private:
  std::deque<double> queue_;
  long long draws_ = 0;
  long long reseeds_ = 0;
};

// A window that records what it is asked to show: which picture each cell's
// place shows, the label text, the pass button's state. Every picture
// "loads" without reading a file.
class RecordingWindow : public NullWindow {
 public:
  void draw(const TBitmap& bitmap, int x, int y) override { cells_.drawn(bitmap, x, y); }
  void setLabel2(std::string_view text) override { label_ = text; }
  void enableButton3(bool enabled) override { button3_ = enabled; }
  void showError(std::string_view message) override { error_ = message; }
  void terminate() override { terminated_ = true; }

  // Per cell k = 1..9: '-' background only, '.' empty cell, 'X' cross, 'O' nought.
  const std::string& screen() const { return cells_.text(); }
  const std::string& label() const { return label_; }
  bool button3() const { return button3_; }
  bool terminated() const { return terminated_; }
  const std::string& error() const { return error_; }

 private:
  CellView cells_;
  std::string label_;
  std::string error_;
  bool button3_ = true;
  bool terminated_ = false;
};

// Runs a whole script; returns the exit status (0 end of input or Esc,
// 2 an unreadable line, 3 out of random draws).
int runReplay(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace velmaro

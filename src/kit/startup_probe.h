#pragma once
// Watching the game start without a person at the screen, for installers,
// tests and benchmarks: with VELMARO_EXIT_AFTER_FIRST_PAINT=1 in the
// environment, each error message goes to stderr as one line in place of
// its box, and once the first paint is out the program writes "first frame"
// to stdout and quits, with status 1 when it showed an error, else 0.

#include <cstdio>
#include <string_view>

namespace velmaro {

class StartupProbe {
 public:
  // Watching when the environment asks for it.
  StartupProbe();
  // Writing to `out` and `err` in place of stdout and stderr, for tests.
  explicit StartupProbe(bool watching, std::FILE* out = stdout, std::FILE* err = stderr)
      : watching_(watching), out_(out), err_(err) {}

  bool watching() const { return watching_; }
  bool waitsForFirstFrame() const { return watching_ && !framed_; }

  // Writes `message` to stderr, in place of its box.
  void error(std::string_view message);
  // Called once a paint is out. True for the first while watching, after
  // writing "first frame": the program then quits with exitStatus().
  bool painted();
  int exitStatus() const { return errorShown_ ? 1 : 0; }

 private:
  bool watching_;
  std::FILE* out_ = stdout;
  std::FILE* err_ = stderr;
  bool errorShown_ = false;
  bool framed_ = false;
};

}  // namespace velmaro

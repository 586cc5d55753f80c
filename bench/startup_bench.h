#pragma once
// The game's start-up against the plain Qt window's, as whole processes run
// pair by pair: to the first frame and to the process's end, with peak
// memory. Each program is started with VELMARO_EXIT_AFTER_FIRST_PAINT=1 and
// says "first frame" on stdout when its first paint is out.

#include <string>

namespace velmaro::bench {

struct Startup {
  double firstFrameMs = 0;  // medians over the runs
  double wholeMs = 0;
  double peakKb = 0;
};

struct StartupPair {
  Startup game, plain;
  // The medians of each pair's ratio, game to plain: a pair runs within
  // milliseconds, so the load of the machine weighs on both alike.
  double firstFrameRatio = 0;
  double wholeRatio = 0;
  bool measured = false;  // false when a run failed
};

// Runs `game` and `plain` `pairs` times each, alternating which goes first,
// on the Qt platform `platform` (with `display` as DISPLAY when it is not
// empty).
StartupPair measureStartup(const std::string& game, const std::string& plain, const std::string& platform,
                           const std::string& display, int pairs);

}  // namespace velmaro::bench

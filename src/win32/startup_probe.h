#pragma once
// Watching the game start without a person at the screen, for installers and
// benchmarks. With VELMARO_EXIT_AFTER_FIRST_PAINT=1 in the environment, the
// game writes each error message to stderr as one line in place of the
// message box, and quits once its window has painted for the first time,
// writing "first frame" to stdout as that paint is out: status 0 when the start-up showed no error, 1 when it did.

#include <string_view>

namespace velmaro {

// Whether the environment asks for the probe.
bool exitAfterFirstPaintRequested();

// `text` as one line on the standard error or output handle.
void writeErrorLine(std::string_view text);
void writeOutputLine(std::string_view text);

}  // namespace velmaro

#pragma once
// Before Qt starts: whether there is a display to open the window on. Qt
// itself, finding none, prints its plug-in message and aborts the program;
// the game says in one line what is missing and ends with status 1 instead.

namespace velmaro {

// True when the environment names an X11 or Wayland display, or a Qt window
// system (QT_QPA_PLATFORM, e.g. offscreen), or the command line names either
// for Qt (-platform, -display).
bool displayNamed(int argc, char** argv);

inline constexpr const char* kNoDisplay =
    "velmaro: no display could be opened: start it in a desktop session, or set DISPLAY (X11) "
    "or WAYLAND_DISPLAY (Wayland); QT_QPA_PLATFORM=offscreen runs it without a screen\n";

}  // namespace velmaro

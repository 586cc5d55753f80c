#pragma once
// The dots per inch of the monitor a window is on, and the frame around a
// client area at a given density. Windows 10 answers both for each monitor;
// where a function is missing (an older Windows, or Wine), the screen's
// one density and the system's frame serve.

#include <windows.h>

namespace velmaro {

inline constexpr UINT kLayoutDpi = 96;  // one device pixel a layout pixel

UINT windowDpi(HWND window);
// The outer rectangle of a window of `style` whose client area is `client`.
RECT frameAround(RECT client, DWORD style, UINT dpi);

}  // namespace velmaro

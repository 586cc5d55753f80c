// plain-win32-window: the game's window as a plain Win32 program would build
// it, the reference for what such a window costs to start under Windows.
// Four push buttons and two labels with the game's texts, places and fonts,
// and a 3 x 3 board of rectangles painted with GDI; no game code, no
// pictures, no icon. With VELMARO_EXIT_AFTER_FIRST_PAINT=1 it writes "first
// frame" to stdout once its first paint is out, and quits with status 0,
// through the game's own start-up probe.

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>

#include "kit/layout.h"
#include "kit/startup_probe.h"

namespace {

using namespace velmaro::layout;

std::wstring widen(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                    static_cast<int>(wide.size()));
  wide.resize(n > 0 ? n : 0);
  return wide;
}

// "MS Sans Serif" has a version for each script: Cyrillic text asks for it.
HFONT createFont(Font font, std::wstring_view text) {
  BYTE charset = DEFAULT_CHARSET;
  for (wchar_t c : text)
    if (c >= 0x0400 && c <= 0x04ff) charset = RUSSIAN_CHARSET;
  return CreateFontW(-font.pixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE, FALSE, charset,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     widen(kFontFamily).c_str());
}

HBRUSH background;
velmaro::StartupProbe probe;

void paint(HWND window) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, background);
  const HBRUSH square = CreateSolidBrush(RGB(250, 247, 236));
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const RECT r{30 + column * 94, 70 + row * 88, 30 + column * 94 + 88, 70 + row * 88 + 82};
      FillRect(dc, &r, square);
    }
  DeleteObject(square);
  EndPaint(window, &ps);
  if (probe.painted()) PostQuitMessage(probe.exitStatus());  // the quit comes once this paint is out
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: paint(window); return 0;
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wparam), RGB(kBackground.r, kBackground.g, kBackground.b));
      return reinterpret_cast<LRESULT>(background);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  background = CreateSolidBrush(RGB(kBackground.r, kBackground.g, kBackground.b));

  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = windowProc;
  type.hInstance = instance;
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = L"PlainWin32Window";
  RegisterClassExW(&type);
  const HWND window =
      CreateWindowExW(0, type.lpszClassName, widen(kCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, kFrame.x,
                      kFrame.y, kFrame.width, kFrame.height, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  for (const Control& c : kControls) {
    const std::wstring text = widen(c.text);
    const bool button = c.kind == Kind::button;
    // A label without a width is as wide as its text may need.
    const int width = c.place.width > 0 ? c.place.width : kFrame.width - c.place.x;
    const int height = c.place.height > 0 ? c.place.height : c.font.pixels * 2;
    const HWND control = CreateWindowExW(0, button ? L"BUTTON" : L"STATIC", text.c_str(),
                                         WS_CHILD | WS_VISIBLE | (button ? WS_TABSTOP | BS_PUSHBUTTON : SS_LEFT),
                                         c.place.x, c.place.y, width, height, window, nullptr, instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(createFont(c.font, text)), FALSE);
  }
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DestroyWindow(window);  // as the game does on its way out
  return static_cast<int>(message.wParam);
}

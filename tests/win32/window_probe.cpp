// Looks at a running game from outside, for the tests under Wine: the
// layout's numbers as the game was built with them, and what the game's
// window shows now.
// Usage: window_probe places                  the layout, one item a line
//        window_probe origin                  the client area's top-left corner on the screen
//        window_probe text CONTROL            a control's text (UTF-8)
//        window_probe enabled CONTROL         1 or 0
//        window_probe focus                   the name of the control with the focus, or Form1
//        window_probe box TITLE               the message of the message box TITLE
// Status 1 when the window, control or box is not there.

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "kit/layout.h"
#include "places.h"
#include "win32/wide_text.h"
#include "win32/window_names.h"

namespace {

using namespace velmaro;

void say(std::string_view text, const char* end = "\n") {
  const std::string out = std::string(text) + end;
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

HWND form() { return FindWindowW(kFormClass, nullptr); }

HWND control(HWND window, std::string_view name) {
  for (std::size_t id = 0; id < layout::kControls.size(); ++id)
    if (layout::kControls[id].name == name)
      return GetDlgItem(window, controlId(static_cast<layout::ControlId>(id)));
  return nullptr;
}

std::string textOf(HWND window) {
  wchar_t text[512];
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &length);
  return narrow(std::wstring_view(text, length));
}

std::string focusName(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return "";
  if (info.hwndFocus == window) return "Form1";
  for (std::size_t id = 0; id < layout::kControls.size(); ++id)
    if (info.hwndFocus == GetDlgItem(window, controlId(static_cast<layout::ControlId>(id))))
      return std::string(layout::kControls[id].name);
  return "";
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  const std::string argument = argc > 2 ? narrow(argv[2]) : "";
  if (command == L"places") {
    say(velmaro::testing::placesText(), "");
    return 0;
  }
  if (command == L"box") {
    const HWND box = FindWindowW(L"#32770", widen(argument).c_str());
    const HWND message = box ? GetDlgItem(box, 0xffff) : nullptr;  // the box's text
    if (!message) return 1;
    say(textOf(message));
    return 0;
  }
  const HWND window = form();
  if (!window) return 1;
  if (command == L"origin") {
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    say("origin " + std::to_string(corner.x) + " " + std::to_string(corner.y));
    return 0;
  }
  if (command == L"focus") {
    const std::string name = focusName(window);
    if (name.empty()) return 1;
    say(name);
    return 0;
  }
  const HWND c = control(window, argument);
  if (!c) return 1;
  if (command == L"text") say(textOf(c));
  else if (command == L"enabled") say(IsWindowEnabled(c) ? "1" : "0");
  else return 2;
  return 0;
}

// Looks at a running game from outside, for the tests under Wine: the
// layout's numbers as the game was built with them, and what the game's
// window shows now.
// Usage: window_probe places                  the layout, one item a line
//        window_probe conformance             the rows the window must show
//        window_probe speech                  the steps of the kit's scripted game, and the
//                                             rows of what the kit says over it
//        window_probe faces                   the font's face asked for at 96 dpi, then on a denser screen
//        window_probe origin                  the client area's top-left corner on the screen
//        window_probe frame                   the window's place and size on the screen, as Wine
//                                             has it: "frame LEFT TOP WIDTH HEIGHT"
//        window_probe move X Y                moves the window's top-left corner to X Y
//        window_probe client                  the client area's width and height
//        window_probe client-at-96            the same of a window of the layout's frame at 96 dpi
//        window_probe text CONTROL            a control's text (UTF-8)
//        window_probe enabled CONTROL         1 or 0
//        window_probe focus                   the name of the control with the focus, or Board
//        window_probe box TITLE               the message of the message box TITLE
//        window_probe box-rows                the title and message of the message box shown,
//                                             as the conformance rows give them
//        window_probe rows                    the controls as the conformance rows give them
//                                             (place, text, font, character set, tab order), with
//                                             the face each font asks for and the font drawn, of a
//                                             game window of the probe's own made in the working
//                                             folder: a font is known only to its own process
//        window_probe rows-at DPI             the same after the window is told it is now on a
//                                             monitor of DPI, with the frame 100 100 700 1000
//                                             suggested, then its frame and client area
//        window_probe scaled-picture SCALE FILE
//                                             the picture FILE as the window shows it on a
//                                             screen SCALE times as dense, as a PPM on stdout
//        window_probe hold FILE SECONDS [deletable]
//                                             keeps FILE open for SECONDS, as a program still
//                                             letting go of it does; deletable lets it be
//                                             deleted meanwhile, to go once it is closed;
//                                             says "held" once it holds it
// Status 1 when the window, control or box is not there.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conformance/expected_rows.h"
#include "conformance/spoken_game.h"
#include "kit/bitmap_file.h"
#include "kit/layout.h"
#include "kit/scaled_canvas.h"
#include "kit/seeded_random.h"
#include "places.h"
#include "win32/game_window.h"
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
    if (layout::kControls[id].name == name) return GetDlgItem(window, controlId(static_cast<layout::ControlId>(id)));
  return nullptr;
}

// Asked of the window's own thread, which answers once it has handled what
// came before; however busy the machine, the answer is the text, never an
// empty one for a late answer.
std::string textOf(HWND window) {
  wchar_t text[512];
  const LRESULT length = SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return narrow(std::wstring_view(text, static_cast<std::size_t>(length)));
}

std::string focusName(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return "";
  if (info.hwndFocus == window) return "Board";  // the board's stop of the focus
  for (std::size_t id = 0; id < layout::kControls.size(); ++id)
    if (info.hwndFocus == GetDlgItem(window, controlId(static_cast<layout::ControlId>(id))))
      return std::string(layout::kControls[id].name);
  return "";
}

const char* charsetName(BYTE set) {
  switch (set) {
    case RUSSIAN_CHARSET: return "cyrillic";
    case DEFAULT_CHARSET: return "default";
    case ANSI_CHARSET: return "ansi";
    default: return "other";
  }
}

// The place of `c` in the order Tab walks the window's children: the order
// of their making, counting those that are tab stops; -1 for none.
int tabPlace(HWND window, HWND c) {
  if (!(GetWindowLongW(c, GWL_STYLE) & WS_TABSTOP)) return -1;
  int place = 0;
  for (HWND w = GetWindow(window, GW_CHILD); w && w != c; w = GetWindow(w, GW_HWNDNEXT))
    if (GetWindowLongW(w, GWL_STYLE) & WS_TABSTOP) ++place;
  return place;
}

// Whether `c` is as large as its text in its font.
bool fitsText(HWND c, HFONT font, const std::wstring& text) {
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  TEXTMETRICW metrics{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  RECT r;
  GetClientRect(c, &r);
  return r.right == size.cx && r.bottom == metrics.tmHeight;
}

// The font Windows draws for `font` (a system may lack the face, a size
// or a style asked for): its face, character height, weight and slant.
std::string drawnFont(HWND c, HFONT font) {
  const HDC dc = GetDC(c);
  const HGDIOBJ previous = SelectObject(dc, font);
  wchar_t face[LF_FACESIZE]{};
  GetTextFaceW(dc, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(c, dc);
  return narrow(face) + ", " + std::to_string(metrics.tmHeight - metrics.tmInternalLeading) +
         (metrics.tmWeight >= FW_BOLD ? " bold" : " regular") + (metrics.tmItalic ? " italic" : " upright");
}

void rows(HWND window) {
  say("Form1 caption " + textOf(window));
  for (std::size_t id = 0; id < layout::kControls.size(); ++id) {
    const std::string name(layout::kControls[id].name);
    const HWND c = GetDlgItem(window, controlId(static_cast<layout::ControlId>(id)));
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0));
    LOGFONTW f{};
    GetObjectW(font, sizeof f, &f);
    const std::string text = textOf(c);
    const bool sized = layout::kControls[id].place.width == 0 && fitsText(c, font, widen(text));
    say(name + " place " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
        (sized ? std::string("fits") : std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top)));
    say(name + " text" + (text.empty() ? "" : " " + text));
    // A negative height is the character height, as the window asks for it.
    say(name + " font " + std::to_string(f.lfHeight < 0 ? -f.lfHeight : f.lfHeight) +
        (f.lfWeight >= FW_BOLD ? " bold" : " regular") + (f.lfItalic ? " italic" : " upright"));
    say(name + " charset " + charsetName(f.lfCharSet));
    say(name + " face " + narrow(f.lfFaceName));
    say(name + " drawn " + drawnFont(c, font));
    say(name + " tab " + std::to_string(tabPlace(window, c)));
  }
}

// A game window of the probe's own, made in the working folder.
HWND ownWindow() {
  HWND window = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM found) {
        wchar_t type[64];
        GetClassNameW(w, type, 64);
        if (std::wstring_view(type) != kFormClass) return TRUE;
        *reinterpret_cast<HWND*>(found) = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&window));
  return window;
}

void sayRect(const char* what, const RECT& r) {
  say(std::string(what) + " " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
      std::to_string(r.right - r.left) + " " + std::to_string(r.bottom - r.top));
}

int scaledPicture(double scale, const std::string& file) {
  TBitmap picture;
  std::string problem;
  if (!readBmpFile(file, picture, problem)) return 1;
  ScaledCanvas canvas(
      scale, [](TBitmap& into, const std::string& name, std::string& why) { return readBmpFile(name, into, why); });
  // The game's four pictures, as the game reads them, with the set drawn
  // for the density beside them.
  for (std::string_view name : kPictureFiles) {
    TBitmap read;
    if (readBmpFile(std::string(name), read, problem)) canvas.pictureRead(std::string(name), {read.width, read.height});
  }
  const layout::Rect drawn = canvas.draw(picture, 0, 0);
  std::string out = "P6\n" + std::to_string(drawn.width) + " " + std::to_string(drawn.height) + "\n255\n";
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) {
      const std::uint32_t p = canvas.pixel(x, y);
      out += {static_cast<char>(p >> 16 & 0xff), static_cast<char>(p >> 8 & 0xff), static_cast<char>(p & 0xff)};
    }
  say(out, "");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  const std::string argument = argc > 2 ? narrow(argv[2]) : "";
  if (command == L"places") {
    say(velmaro::testing::placesText(), "");
    return 0;
  }
  if (command == L"hold") {
    const bool deletable = argc > 4 && std::wstring_view(argv[4]) == L"deletable";
    const HANDLE file =
        CreateFileW(argc > 2 ? argv[2] : L"", GENERIC_READ, FILE_SHARE_READ | (deletable ? FILE_SHARE_DELETE : 0),
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    say("held");
    Sleep(static_cast<DWORD>(std::atoi(argc > 3 ? narrow(argv[3]).c_str() : "0")) * 1000);
    CloseHandle(file);
    return 0;
  }
  if (command == L"client-at-96") {  // the client area of a window of the layout's frame at 96 dpi
    using AdjustForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    const auto adjust = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT edges{0, 0, 0, 0};
    if (!adjust || !adjust(&edges, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, FALSE, 0, 96)) return 1;
    say("client " + std::to_string(layout::kFrame.width - (edges.right - edges.left)) + " " +
        std::to_string(layout::kFrame.height - (edges.bottom - edges.top)));
    return 0;
  }
  if (command == L"faces") {  // the face asked for at 96 dpi, and on a denser screen
    say(std::string(layout::kFontFamily) + "\n" + std::string(layout::kFontFallbacks[0]));
    return 0;
  }
  if (command == L"conformance") {
    say(velmaro::testing::expectedRows(), "");
    return 0;
  }
  if (command == L"speech") {
    say(velmaro::testing::spokenRows(), "");
    return 0;
  }
  if (command == L"rows" || command == L"rows-at") {
    velmaro::SeededRandom chance;
    velmaro::GameWindow own(GetModuleHandleW(nullptr), chance);
    const HWND window = ownWindow();
    if (!window) return 1;
    if (command == L"rows-at") {
      const int dpi = std::atoi(argument.c_str());
      RECT suggested{100, 100, 800, 1100};
      SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    }
    rows(window);
    if (command == L"rows-at") {
      RECT frame, client;
      GetWindowRect(window, &frame);
      GetClientRect(window, &client);
      sayRect("Form1 frame", frame);
      sayRect("Form1 client", client);
    }
    return 0;
  }
  if (command == L"scaled-picture") return scaledPicture(std::atof(argument.c_str()), argc > 3 ? narrow(argv[3]) : "");
  if (command == L"box-rows") {
    const HWND box = FindWindowW(L"#32770", nullptr);
    const HWND message = box ? GetDlgItem(box, 0xffff) : nullptr;
    if (!message) return 1;
    const std::string text = textOf(message);
    say("box title " + textOf(box));
    say("box message " + text.substr(0, text.find(": ")));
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
  if (command == L"frame") {
    RECT frame;
    GetWindowRect(window, &frame);
    say("frame " + std::to_string(frame.left) + " " + std::to_string(frame.top) + " " +
        std::to_string(frame.right - frame.left) + " " + std::to_string(frame.bottom - frame.top));
    return 0;
  }
  if (command == L"move") {
    const int x = std::atoi(argument.c_str()), y = argc > 3 ? std::atoi(narrow(argv[3]).c_str()) : 0;
    return SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) ? 0 : 1;
  }
  if (command == L"client") {
    RECT client;
    GetClientRect(window, &client);
    say("client " + std::to_string(client.right) + " " + std::to_string(client.bottom));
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
  if (command == L"text")
    say(textOf(c));
  else if (command == L"enabled")
    say(IsWindowEnabled(c) ? "1" : "0");
  else
    return 2;
  return 0;
}

#include "win32/game_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <cstring>
#include <stdexcept>

#include "kit/button_descriptions.h"
#include "kit/key_codes.h"
#include "kit/screen_scale.h"
#include "kit/text_colour.h"
#include "win32/monitor_dpi.h"
#include "win32/resources.h"
#include "win32/wide_text.h"
#include "win32/window_names.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace velmaro {
namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

COLORREF colourRef(layout::Rgb c) { return RGB(c.r, c.g, c.b); }

layout::Rgb rgbOf(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// The font's character set must hold the text's letters: "MS Sans Serif"
// is a bitmap font with one version for each script, and Windows picks the
// Cyrillic one (or another face with Cyrillic letters) only when asked for it.
BYTE charsetFor(std::wstring_view text) {
  for (wchar_t c : text)
    if (c >= 0x0400 && c <= 0x04ff) return RUSSIAN_CHARSET;
  return DEFAULT_CHARSET;
}

// Where the board's mark may be drawn: round all nine cells' marks.
layout::Rect markArea() {
  const layout::Rect first = markPlaceOf(1), last = markPlaceOf(9);
  return {first.x, first.y, last.x + last.width - first.x, last.y + last.height - first.y};
}

// The font's pixels are layout pixels, as many device pixels at 96 dpi.
// "MS Sans Serif" is drawn in a few pixel sizes only; on a denser screen its
// outline version, "Microsoft Sans Serif", draws the same letters at any size.
HFONT createFont(layout::Font font, std::wstring_view text, UINT dpi) {
  const std::wstring face = dpi == kLayoutDpi ? widen(layout::kFontFamily) : L"Microsoft Sans Serif";
  // A negative height asks for the character height, without the leading.
  return CreateFontW(-MulDiv(font.pixels, static_cast<int>(dpi), static_cast<int>(kLayoutDpi)), 0, 0, 0,
                     font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE, FALSE, charsetFor(text), OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
}

// The window's frame on a monitor of `dpi` that `window` is on: round the
// client area the layout's frame has at 96 dpi, scaled, so that the window
// shows the same part of the layout at every density; at the layout's
// place scaled, or the nearest place where it is wholly on the monitor's
// free area.
RECT startFrame(HWND window, UINT dpi) {
  using layout::kFrame;
  const double scale = static_cast<double>(dpi) / kLayoutDpi;
  const RECT edges = frameAround({0, 0, 0, 0}, kFormStyle, kLayoutDpi);
  const RECT client{0, 0, deviceEdge(kFrame.width - (edges.right - edges.left), scale),
                    deviceEdge(kFrame.height - (edges.bottom - edges.top), scale)};
  const RECT outer = frameAround(client, kFormStyle, dpi);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  const ScreenPoint at = placeOnScreen({deviceEdge(kFrame.x, scale), deviceEdge(kFrame.y, scale), width, height},
                                       {work.left, work.top, work.right - work.left, work.bottom - work.top});
  return {at.x, at.y, at.x + width, at.y + height};
}

// The user's interface language, as far as the game speaks it.
layout::Language userLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? layout::Language::russian
                                                                   : layout::Language::english;
}

// The modifier keys held now, as the kit's flags.
unsigned heldKeys() {
  return (GetKeyState(VK_SHIFT) < 0 ? kShiftHeld : 0u) | (GetKeyState(VK_CONTROL) < 0 ? kControlHeld : 0u) |
         (GetKeyState(VK_MENU) < 0 ? kAltHeld : 0u) |
         (GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0 ? kMetaHeld : 0u);
}

}  // namespace

GameWindow::GameWindow(HINSTANCE instance, RandomSource& chance)
    : DibSection(Canvas::kWidth, Canvas::kHeight),
      DesktopFormHost(chance, DibSection::pixels()),
      board_(cells(), form(), boardFocus(), userLanguage()) {
  setLanguage(userLanguage());
  background_ = CreateSolidBrush(colourRef(layout::kBackground));
  chooseTextColour();

  WNDCLASSEXW type{};
  type.cbSize = sizeof type;
  type.lpfnWndProc = formProc;
  type.hInstance = instance;
  type.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(VELMARO_ICON));
  type.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(VELMARO_ICON), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.lpszClassName = kFormClass;
  RegisterClassExW(&type);

  // The layout's frame is the outer size, frame included, as CreateWindowEx
  // takes it; on a denser monitor the window is sized round the client area
  // that gives at 96 dpi, scaled, once it knows the monitor's density.
  using layout::kFrame;
  CreateWindowExW(0, kFormClass, widen(layout::kCaption).c_str(), kFormStyle, kFrame.x, kFrame.y, kFrame.width,
                  kFrame.height, nullptr, nullptr, instance, this);
  if (!window_) throw std::runtime_error("Windows could not create the game's window");
  layOut(instance);
  if (const UINT dpi = windowDpi(window_); dpi != kLayoutDpi) {
    scaleTo(dpi);
    const RECT frame = startFrame(window_, dpi);
    SetWindowPos(window_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  board_.attach(window_);
  createForm();
}

GameWindow::~GameWindow() {
  if (window_) DestroyWindow(window_);
  for (HFONT font : fonts_) DeleteObject(font);
  DeleteObject(background_);
}

void GameWindow::layOut(HINSTANCE instance) {
  using namespace layout;
  // Windows moves the focus with Tab in the order the controls were made:
  // the buttons in tab order first, then the labels, which take no focus.
  auto make = [&](ControlId id, const wchar_t* type, DWORD style) {
    const Control& c = kControls[id];
    const std::wstring text = widen(c.text);
    controls_[id] = CreateWindowExW(0, type, text.c_str(), WS_CHILD | WS_VISIBLE | style, c.place.x, c.place.y,
                                    c.place.width, c.place.height, window_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(id))), instance, nullptr);
    fonts_[id] = createFont(c.font, text, dpi_);
    SendMessageW(controls_[id], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[id]), FALSE);
  };
  for (ControlId id : kTabOrder) {
    make(id, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
    SetWindowSubclass(controls_[id], buttonProc, id, reinterpret_cast<DWORD_PTR>(this));
  }
  // SS_NOTIFY: a press on a label is the label's, not the board's beneath it.
  for (ControlId id : {kLabel2, kLabel1}) make(id, L"STATIC", SS_LEFT | SS_NOPREFIX | SS_NOTIFY);
  fitLabel2();
  lastFocus_ = control(kTabOrder.front());
  describeButtons();
}

// What each button's game is, in the user's interface language as far as
// the game speaks it: its description to screen readers, and its tooltip.
void GameWindow::describeButtons() {
  for (layout::ControlId id : layout::kTabOrder) descriptions_[id] = widen(buttonDescription(id, userLanguage()));
}

// Made as the pointer first comes onto a button: under Wine, a tooltip
// made as the window was first shown after an error box of the start-up
// left Wine taking the window to be at the screen's corner, where it was not.
void GameWindow::makeTooltips() {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
  for (layout::ControlId id : layout::kTabOrder) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control(id));
    tool.lpszText = descriptions_[id].data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// The canvas is drawn again at the new density on the next repaint; the
// controls take their places and fonts at it. The frame is the caller's.
void GameWindow::scaleTo(UINT dpi) {
  dpi_ = dpi;
  scale_ = static_cast<double>(dpi) / kLayoutDpi;
  setScale(scale_);
  dense_.reset();
  if (const ScaledCanvas* scaled = scaledCanvas())
    dense_ = std::make_unique<DibSection>(scaled->width(), scaled->height());
  board_.setScale(scale_);
  placeControls();
  InvalidateRect(window_, nullptr, TRUE);
}

void GameWindow::placeControls() {
  for (std::size_t id = 0; id < layout::kControls.size(); ++id) {
    const layout::Control& c = layout::kControls[id];
    const RECT r = onScreen(c.place);
    SetWindowPos(controls_[id], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | (c.place.width == 0 ? SWP_NOSIZE : 0));
    wchar_t text[128];
    GetWindowTextW(controls_[id], text, 128);
    const HFONT previous = fonts_[id];
    fonts_[id] = createFont(c.font, text, dpi_);
    SendMessageW(controls_[id], WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[id]), TRUE);
    DeleteObject(previous);
  }
  fitLabel2();
}

// A part of the layout in the client area's device pixels.
RECT GameWindow::onScreen(const layout::Rect& part) const {
  const layout::Rect r = scaledRect(part, scale_);
  return {r.x, r.y, r.x + r.width, r.y + r.height};
}

void GameWindow::showCanvas(HDC dc, const RECT& part) {
  const ScaledCanvas* scaled = scaledCanvas();
  if (!dense_ || !scaled) {
    DibSection::show(dc, part);
    return;
  }
  const int width = scaled->width();
  const RECT whole{0, 0, width, scaled->height()};
  RECT shown;
  if (!IntersectRect(&shown, &part, &whole)) return;
  GdiFlush();  // GDI is done with the section's memory before it is written
  for (int y = shown.top; y < shown.bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * width + shown.left;
    std::memcpy(dense_->pixels() + at, scaled->rows().row(y) + shown.left,
                (shown.right - shown.left) * sizeof(std::uint32_t));
  }
  dense_->show(dc, shown);
}

void GameWindow::show(int how) {
  ShowWindow(window_, how);
  UpdateWindow(window_);
}

LRESULT CALLBACK GameWindow::formProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<GameWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  return self ? self->onMessage(message, wparam, lparam) : DefWindowProcW(window, message, wparam, lparam);
}

LRESULT GameWindow::onMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LRESULT answer; board_.answer(message, wparam, lparam, answer)) return answer;
  switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_PRINTCLIENT: {  // a themed button draws its parent's background behind its corners
      RECT client;
      GetClientRect(window_, &client);
      showCanvas(reinterpret_cast<HDC>(wparam), client);
      return 0;
    }
    case WM_ERASEBKGND: {  // the canvas covers the client area; only a window grown past it needs more
      const HDC dc = reinterpret_cast<HDC>(wparam);
      RECT client;
      GetClientRect(window_, &client);
      // A themed button hands its own device context, which must come back unchanged.
      const int saved = SaveDC(dc);
      ExcludeClipRect(dc, 0, 0, deviceEdge(Canvas::kWidth, scale_), deviceEdge(Canvas::kHeight, scale_));
      FillRect(dc, &client, background_);
      RestoreDC(dc, saved);
      return 1;
    }
    case WM_CTLCOLORSTATIC: {
      const HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, text_);
      SetBkColor(dc, colourRef(layout::kBackground));
      return reinterpret_cast<LRESULT>(background_);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: mouseDown(lparam); return 0;
    case WM_XBUTTONDOWN: mouseDown(lparam); return TRUE;
    case WM_KEYDOWN:  // the window itself has the focus: the board's stop
      if (keyDown(FocusStop::board(), wparam)) return 0;
      if (wparam == VK_TAB) moveFocus(FocusStop::board(), GetKeyState(VK_SHIFT) < 0);
      return 0;
    case WM_SETFOCUS:  // the board's mark shows while the window itself has the focus
    case WM_KILLFOCUS: showMark(); return 0;
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) command(LOWORD(wparam));
      return 0;
    case WM_ACTIVATE:  // the focus goes back where it was when the window was last left
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus == window_ || IsChild(window_, focus)) lastFocus_ = focus;
      } else {
        SetFocus(lastFocus_ && IsWindowEnabled(lastFocus_) ? lastFocus_ : window_);
      }
      return 0;
    case WM_SYSCOLORCHANGE:  // the user chose other colours: the labels follow
      chooseTextColour();
      for (layout::ControlId id : {layout::kLabel2, layout::kLabel1}) InvalidateRect(control(id), nullptr, TRUE);
      return 0;
    case WM_DPICHANGED: {  // moved to a monitor of another density: Windows suggests the frame there
      scaleTo(LOWORD(wparam));
      const RECT& r = *reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      window_ = nullptr;
      return 0;
    default: return DefWindowProcW(window_, message, wparam, lparam);
  }
}

// The labels' text in the system's window-text colour while it reads on
// the light green, else in the layout's text colour.
void GameWindow::chooseTextColour() { text_ = colourRef(readableText(rgbOf(GetSysColor(COLOR_WINDOWTEXT)))); }

void GameWindow::paint() {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window_, &ps);
  FormHost::paint();
  showCanvas(dc, ps.rcPaint);
  if (GetFocus() == window_) drawMark(dc);
  EndPaint(window_, &ps);
  painted();
}

// A frame over the marked cell, on the screen only: the canvas never holds it.
void GameWindow::drawMark(HDC dc) {
  const layout::Rect m = scaledRect(boardFocus().markPlace(), scale_);
  const int t = deviceEdge(kMarkThickness, scale_);
  const HBRUSH brush = CreateSolidBrush(colourRef(kMarkColour));
  for (const layout::Rect& s : frameSides(m, t)) {
    const RECT side{s.x, s.y, s.x + s.width, s.y + s.height};
    FillRect(dc, &side, brush);
  }
  DeleteObject(brush);
}

void GameWindow::showMark() {
  const RECT area = onScreen(markArea());
  InvalidateRect(window_, &area, FALSE);
  board_.followMark();
}

bool GameWindow::keyDown(FocusStop focus, WPARAM code) {
  const EventAnswer answer = key(focus, static_cast<std::uint16_t>(code), heldKeys());
  apply(answer);
  return answer.taken;
}

// What an event came to: the parts drawn shown, the mark where it moved,
// the focus where it goes, and readers told.
void GameWindow::apply(const EventAnswer& answer) {
  const layout::Rect d = scaledCanvas() ? answer.drawnDense : answer.drawn;
  if (d.width > 0) {
    const RECT r{d.x, d.y, d.x + d.width, d.y + d.height};
    InvalidateRect(window_, &r, FALSE);
  }
  if (answer.mark) showMark();
  if (answer.focus) SetFocus(stop(*answer.focus));
  board_.answered(answer);
}

// A press of any button in the client area; one on a control, even a
// disabled one, whose presses Windows hands to this window, is not the board's.
void GameWindow::mouseDown(LPARAM at) {
  const POINT p{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
  if (ChildWindowFromPointEx(window_, p, CWP_SKIPINVISIBLE) != window_) return;
  apply(press(layoutPixel(p.x, scale_), layoutPixel(p.y, scale_)));
}

// A button's click, known by its child-window identifier.
void GameWindow::command(int id) {
  for (layout::ControlId button : {layout::kButton1, layout::kButton2, layout::kButton3, layout::kButton4})
    if (id == controlId(button)) apply(click(button));
}

LRESULT CALLBACK GameWindow::buttonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                        DWORD_PTR self) {
  auto* window = reinterpret_cast<GameWindow*>(self);
  if (message == WM_KEYDOWN && window->onButtonKey(static_cast<layout::ControlId>(id), wparam)) return 0;
  if (LRESULT answer; window->board_.answerButton(button, window->descriptions_[id], message, wparam, lparam, answer))
    return answer;
  if (message == WM_MOUSEMOVE && !window->tooltip_) {
    window->makeTooltips();
    // The tooltip watches the buttons from the next message on: it hears of this one too.
    MSG move{button, message, wparam, lparam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(window->tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
  }
  return DefSubclassProc(button, message, wparam, lparam);
}

// The button's own key handler sees every key first; then a digit presses
// its cell, Tab moves the focus and Enter presses the button, as in a dialog
// box, and Space is left to the button, which presses itself.
bool GameWindow::onButtonKey(layout::ControlId button, WPARAM code) {
  if (keyDown(FocusStop::on(button), code)) return true;
  if (code == VK_TAB) {
    moveFocus(FocusStop::on(button), GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  if (code == VK_RETURN) {
    apply(click(button));
    return true;
  }
  return false;
}

// The kit's stops of the focus: the enabled buttons in tab order, then the
// board, which is the window itself; round again past either end.
void GameWindow::moveFocus(FocusStop from, bool backwards) { SetFocus(stop(nextStop(from, backwards))); }

void GameWindow::showLabel2(std::string_view text) {
  SetWindowTextW(control(layout::kLabel2), widen(text).c_str());
  fitLabel2();
}

// Label2 is as large as its text.
void GameWindow::fitLabel2() {
  const HWND label = control(layout::kLabel2);
  wchar_t text[64];
  const int length = GetWindowTextW(label, text, 64);
  const HDC dc = GetDC(label);
  const HGDIOBJ previous = SelectObject(dc, fonts_[layout::kLabel2]);
  SIZE size{};
  TEXTMETRICW metrics{};
  GetTextExtentPoint32W(dc, text, length, &size);
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, size.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

void GameWindow::enableButton(layout::ControlId id, bool enabled) { EnableWindow(control(id), enabled); }

bool GameWindow::buttonHasFocus(layout::ControlId button) const { return GetFocus() == control(button); }

// While the window is not shown yet (a picture that cannot be read at
// start-up), the box stands on its own, with its own task-bar button.
void GameWindow::showErrorBox(std::string_view message) {
  velmaro::showErrorBox(IsWindowVisible(window_) ? window_ : nullptr, message);
}

// Titled with the application's title, as the application object's boxes were.
void showErrorBox(HWND owner, std::string_view message) {
  MessageBoxW(owner, widen(message).c_str(), widen(layout::kApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

void GameWindow::endProgram() { ExitProcess(0); }

// The loop ends once this paint is out.
void GameWindow::quit(int status) { PostQuitMessage(status); }

}  // namespace velmaro

// Reads a running game as a screen reader does, from another process, for
// the tests under Wine.
// Usage: accessibility_probe board          the window's client area and its children:
//                                            "board ROLE CHILDREN PARENT LEFT TOP WIDTH HEIGHT NAME",
//                                            then "cell K ROLE LEFT TOP WIDTH HEIGHT NAME" for each child
//        accessibility_probe events SECONDS  "listening" once it listens, then for SECONDS each
//                                            event a reader hears from Label2, the said text
//                                            (the live region) or a cell, as
//                                            "name|live Label2|said TEXT", "name cell K NAME" or
//                                            "focus|selection cell K NAME"
//        accessibility_probe navigate        where a reader goes from each cell, as
//                                            "navigate K up|down|left|right|next|previous TO",
//                                            and from the board, "navigate board first|last TO";
//                                            TO a cell's number, or "none"
//        accessibility_probe hits X Y...     what the board says is at each point of the screen,
//                                            as "hit X Y WHAT": a cell's number, "board" or "none"
//        accessibility_probe focus           the board's focus and selection, "focus K|none" and
//                                            "selection K|none", then "state K STATES" for each
//                                            cell (of focusable selectable focused selected)
//        accessibility_probe buttons         "button NAME|DESCRIPTION" for each button, in tab order
//        accessibility_probe tooltip         "tooltip TEXT" for each tooltip the game shows
// Places are on the screen; roles are "table", "cell" or a number; the
// board's parent "window" when it is the game's window.
// Status 1 when the game's window is not there, 2 when it answers wrongly.

#include <objbase.h>
#include <oleacc.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <utility>

#include "kit/layout.h"
#include "win32/wide_text.h"
#include "win32/window_names.h"

namespace {

using namespace velmaro;

void say(std::string_view text) {
  const std::string out = std::string(text) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), out.data(), static_cast<DWORD>(out.size()), &written, nullptr);
}

VARIANT child(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::string roleOf(IAccessible* object, const VARIANT& id) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(object->get_accRole(id, &role)) || role.vt != VT_I4) return "none";
  switch (role.lVal) {
    case ROLE_SYSTEM_TABLE: return "table";
    case ROLE_SYSTEM_CELL: return "cell";
    default: return std::to_string(role.lVal);
  }
}

// A text an object answered, freed; empty when it answered none.
std::string answered(HRESULT status, BSTR text) {
  if (FAILED(status) || !text) return "";
  std::string out = narrow(std::wstring_view(text, SysStringLen(text)));
  SysFreeString(text);
  return out;
}

std::string nameOf(IAccessible* object, const VARIANT& id) {
  BSTR name = nullptr;
  const HRESULT status = object->get_accName(id, &name);
  return answered(status, name);
}

std::string placeOf(IAccessible* object, const VARIANT& id) {
  LONG left = 0, top = 0, width = 0, height = 0;
  if (FAILED(object->accLocation(&left, &top, &width, &height, id))) return "- - - -";
  return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " " + std::to_string(height);
}

int board(HWND window) {
  IAccessible* table = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&table))))
    return 2;
  const VARIANT self = child(CHILDID_SELF);
  LONG count = 0;
  table->get_accChildCount(&count);
  // The parent is the game's window itself: the object that says it is that window.
  std::string parent = "none";
  IDispatch* up = nullptr;
  if (SUCCEEDED(table->get_accParent(&up)) && up) {
    IAccessible* frame = nullptr;
    if (SUCCEEDED(up->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&frame)))) {
      HWND of = nullptr;
      parent = SUCCEEDED(WindowFromAccessibleObject(frame, &of)) && of == window ? "window" : "other";
      frame->Release();
    }
    up->Release();
  }
  say("board " + roleOf(table, self) + " " + std::to_string(count) + " " + parent + " " + placeOf(table, self) + " " +
      nameOf(table, self));
  // The children as a reader walks them.
  VARIANT children[16];
  LONG got = 0;
  if (count > 16 || FAILED(AccessibleChildren(table, 0, count, children, &got))) return 2;
  for (LONG i = 0; i < got; ++i) {
    if (children[i].vt == VT_I4) {
      say("cell " + std::to_string(children[i].lVal) + " " + roleOf(table, children[i]) + " " +
          placeOf(table, children[i]) + " " + nameOf(table, children[i]));
    } else {
      say("cell ? not a simple element");
      VariantClear(&children[i]);
    }
  }
  table->Release();
  return 0;
}

IAccessible* boardOf(HWND window) {
  IAccessible* table = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&table))))
    return nullptr;
  return table;
}

// What an answer of the board's names: a cell's number, "board" for the
// board itself, "none" for nothing, "other" for anything else.
std::string answered(HRESULT result, VARIANT& what) {
  std::string said = "other";
  if (result == S_FALSE || (result == S_OK && what.vt == VT_EMPTY))
    said = "none";
  else if (result == S_OK && what.vt == VT_I4)
    said = what.lVal == CHILDID_SELF ? "board" : std::to_string(what.lVal);
  VariantClear(&what);
  return said;
}

int navigate(HWND window) {
  IAccessible* table = boardOf(window);
  if (!table) return 2;
  const struct {
    LONG direction;
    const char* name;
  } ways[] = {{NAVDIR_UP, "up"},       {NAVDIR_DOWN, "down"}, {NAVDIR_LEFT, "left"},
              {NAVDIR_RIGHT, "right"}, {NAVDIR_NEXT, "next"}, {NAVDIR_PREVIOUS, "previous"}};
  for (LONG k = 1; k <= 9; ++k)
    for (const auto& way : ways) {
      VARIANT to;
      VariantInit(&to);
      const HRESULT result = table->accNavigate(way.direction, child(k), &to);
      say("navigate " + std::to_string(k) + " " + way.name + " " + answered(result, to));
    }
  for (const auto& [direction, name] : {std::pair{NAVDIR_FIRSTCHILD, "first"}, std::pair{NAVDIR_LASTCHILD, "last"}}) {
    VARIANT to;
    VariantInit(&to);
    const HRESULT result = table->accNavigate(direction, child(CHILDID_SELF), &to);
    say(std::string("navigate board ") + name + " " + answered(result, to));
  }
  table->Release();
  return 0;
}

// A cell's states as a reader reads them, by name, among those the board sets.
std::string statesOf(IAccessible* object, const VARIANT& id) {
  VARIANT state;
  VariantInit(&state);
  if (FAILED(object->get_accState(id, &state)) || state.vt != VT_I4) return "none";
  std::string out;
  for (auto [flag, name] : {std::pair{STATE_SYSTEM_FOCUSABLE, "focusable"},
                            {STATE_SYSTEM_SELECTABLE, "selectable"},
                            {STATE_SYSTEM_FOCUSED, "focused"},
                            {STATE_SYSTEM_SELECTED, "selected"}})
    if (state.lVal & flag) out += (out.empty() ? "" : " ") + std::string(name);
  return out.empty() ? "-" : out;
}

// What a reader asks of the board's focus and selection: a cell, or none.
std::string cellAnswered(HRESULT answered, VARIANT& got) {
  std::string out = answered == S_OK && got.vt == VT_I4 ? std::to_string(got.lVal) : "none";
  VariantClear(&got);
  return out;
}

int focus(HWND window) {
  IAccessible* table = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&table))))
    return 2;
  VARIANT got;
  VariantInit(&got);
  say("focus " + cellAnswered(table->get_accFocus(&got), got));
  say("selection " + cellAnswered(table->get_accSelection(&got), got));
  for (LONG k = 1; k <= 9; ++k) say("state " + std::to_string(k) + " " + statesOf(table, child(k)));
  table->Release();
  return 0;
}

int hits(HWND window, int count, wchar_t** numbers) {
  IAccessible* table = boardOf(window);
  if (!table) return 2;
  for (int i = 0; i + 1 < count; i += 2) {
    const LONG x = _wtoi(numbers[i]), y = _wtoi(numbers[i + 1]);
    VARIANT at;
    VariantInit(&at);
    const HRESULT result = table->accHitTest(x, y, &at);
    say("hit " + std::to_string(x) + " " + std::to_string(y) + " " + answered(result, at));
  }
  table->Release();
  return 0;
}

std::string descriptionOf(IAccessible* object, const VARIANT& id) {
  BSTR text = nullptr;
  const HRESULT status = object->get_accDescription(id, &text);
  return answered(status, text);
}

int buttons(HWND window) {
  for (layout::ControlId id : layout::kTabOrder) {
    IAccessible* button = nullptr;
    if (FAILED(AccessibleObjectFromWindow(GetDlgItem(window, controlId(id)), OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&button))))
      return 2;
    const VARIANT self = child(CHILDID_SELF);
    say("button " + nameOf(button, self) + "|" + descriptionOf(button, self));
    button->Release();
  }
  return 0;
}

// The tooltips shown: top-level windows of the common controls' tooltip
// class, of the game's thread, with their text.
BOOL CALLBACK sayTooltip(HWND window, LPARAM) {
  wchar_t type[64];
  if (!IsWindowVisible(window) || !GetClassNameW(window, type, 64) || std::wstring_view(type) != TOOLTIPS_CLASSW)
    return TRUE;
  wchar_t text[256] = {};
  SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
  say("tooltip " + narrow(text));
  return TRUE;
}

int tooltip(HWND window) {
  EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), sayTooltip, 0);
  return 0;
}

HWND gameWindow = nullptr;
HWND label2 = nullptr;
HWND said = nullptr;

std::string eventName(DWORD event) {
  switch (event) {
    case EVENT_OBJECT_NAMECHANGE: return "name";
    case EVENT_OBJECT_LIVEREGIONCHANGED: return "live";
    case EVENT_OBJECT_FOCUS: return "focus";
    case EVENT_OBJECT_SELECTION: return "selection";
    default: return "";
  }
}

void CALLBACK heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG id, DWORD, DWORD) {
  if (eventName(event).empty()) return;
  std::string who;
  if (window == label2 && object == OBJID_CLIENT && id == CHILDID_SELF)
    who = "Label2";
  else if (window == said && object == OBJID_CLIENT && id == CHILDID_SELF)
    who = "said";
  else if (window == gameWindow && object == OBJID_CLIENT && id >= 1 && id <= 9)
    who = "cell " + std::to_string(id);
  else if (window == gameWindow && object == OBJID_CLIENT && id == CHILDID_SELF && event == EVENT_OBJECT_FOCUS)
    who = "board";
  else
    return;
  IAccessible* source = nullptr;
  VARIANT which;
  VariantInit(&which);
  std::string name = "?";
  if (SUCCEEDED(AccessibleObjectFromEvent(window, object, id, &source, &which)) && source) {
    name = nameOf(source, which);
    source->Release();
  }
  say(eventName(event) + " " + who + " " + name);
}

int events(int seconds) {
  DWORD process = 0;
  GetWindowThreadProcessId(gameWindow, &process);
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, heard,
                                             process, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) return 2;
  say("listening");
  const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_TIMER && message.wParam == timer) break;
    DispatchMessageW(&message);
  }
  UnhookWinEvent(hook);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  // A reader is a COM client: without this, the game's objects cannot be reached.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  gameWindow = FindWindowW(kFormClass, nullptr);
  if (!gameWindow) return 1;
  label2 = GetDlgItem(gameWindow, controlId(layout::kLabel2));
  said = GetDlgItem(gameWindow, kSaidId);
  int status = 2;
  if (command == L"board")
    status = board(gameWindow);
  else if (command == L"focus")
    status = focus(gameWindow);
  else if (command == L"buttons")
    status = buttons(gameWindow);
  else if (command == L"tooltip")
    status = tooltip(gameWindow);
  else if (command == L"events" && argc > 2)
    status = events(_wtoi(argv[2]));
  else if (command == L"navigate")
    status = navigate(gameWindow);
  else if (command == L"hits")
    status = hits(gameWindow, argc - 2, argv + 2);
  CoUninitialize();
  return status;
}

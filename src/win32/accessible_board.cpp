#include "win32/accessible_board.h"

#include <oleacc.h>

#include "board/screen_places.h"
#include "kit/cell_names.h"
#include "kit/screen_scale.h"
#include "kit/spoken_words.h"
#include "win32/described_button.h"
#include "win32/wide_text.h"
#include "win32/window_names.h"

namespace velmaro {
namespace {

// The live setting of an element, as UI Automation reads it through the
// accessibility properties of a window; mingw-w64 does not define it.
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;  // the live setting that waits for the reader to finish what it says

// The board's note to itself, posted as the window gains the focus.
constexpr UINT kTellFocus = WM_APP + 22;

constexpr LONG kCells = 9;

bool isCell(const VARIANT& child) { return child.vt == VT_I4 && child.lVal >= 1 && child.lVal <= kCells; }
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

void setChild(VARIANT* out, LONG child) {
  out->vt = VT_I4;
  out->lVal = child;
}

// Does `use` with the system's store of windows' accessibility properties,
// where it has one.
template <class Use>
void withPropertyStore(Use use) {
  IAccPropServices* properties = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&properties))))
    return;
  use(*properties);
  properties->Release();
}

}  // namespace

// The table and its cells, which are its simple elements: child k is cell k.
// Other programs may hold it after the window is gone; it then answers that
// it is disconnected.
class BoardObject final : public IAccessible {
 public:
  // The window shows the layout `scale` device pixels a layout pixel.
  void setScale(double scale) { scale_ = scale; }
  BoardObject(const CellView& cells, const TForm1& form, const BoardFocus& mark, layout::Language language)
      : cells_(cells), form_(form), mark_(mark), language_(language) {}

  void connect(HWND window) { window_ = window; }
  void disconnect() { window_ = nullptr; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: readers call IAccessible's methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!window_) return RPC_E_DISCONNECTED;
    // The window's own object, the frame around the client area.
    IAccessible* frame = nullptr;
    const HRESULT made =
        CreateStdAccessibleObject(window_, OBJID_WINDOW, IID_IAccessible, reinterpret_cast<void**>(&frame));
    *parent = frame;
    return made;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    *count = kCells;
    return window_ ? S_OK : RPC_E_DISCONNECTED;
  }
  // The cells are simple elements, known by their number alone.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!window_) return RPC_E_DISCONNECTED;
    return isCell(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    if (!window_) return RPC_E_DISCONNECTED;
    std::string text;
    if (isSelf(child))
      text = wordsIn(language_).board;
    else if (isCell(child))
      text = cellName(child.lVal, cells_.at(child.lVal), language_);
    else
      return E_INVALIDARG;
    *name = SysAllocString(widen(text).c_str());
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    VariantInit(role);
    if (!window_) return RPC_E_DISCONNECTED;
    if (isSelf(child))
      setChild(role, ROLE_SYSTEM_TABLE);
    else if (isCell(child))
      setChild(role, ROLE_SYSTEM_CELL);
    else
      return E_INVALIDARG;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    VariantInit(state);
    if (!window_) return RPC_E_DISCONNECTED;
    if (!isSelf(child) && !isCell(child)) return E_INVALIDARG;
    LONG states = (IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE) | STATE_SYSTEM_FOCUSABLE;
    if (isCell(child)) {
      states |= STATE_SYSTEM_SELECTABLE;
      if (child.lVal == focusedCell()) states |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    } else if (focusedCell() != 0) {
      states |= STATE_SYSTEM_FOCUSED;
    }
    setChild(state, states);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (!window_) return RPC_E_DISCONNECTED;
    RECT place;
    if (isSelf(child))
      place = boardPlace();
    else if (isCell(child))
      place = cellPlace(child.lVal);
    else
      return E_INVALIDARG;
    const layout::Rect scaled =
        scaledRect({place.left, place.top, place.right - place.left, place.bottom - place.top}, scale_);
    place = {scaled.x, scaled.y, scaled.x + scaled.width, scaled.y + scaled.height};
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&place), 2);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* at) override {
    if (!at) return E_POINTER;
    VariantInit(at);
    if (!window_) return RPC_E_DISCONNECTED;
    POINT p{x, y};
    ScreenToClient(window_, &p);
    p = {layoutPixel(p.x, scale_), layoutPixel(p.y, scale_)};
    for (LONG k = 1; k <= kCells; ++k) {
      const RECT cell = cellPlace(k);
      if (PtInRect(&cell, p)) {
        setChild(at, k);
        return S_OK;
      }
    }
    const RECT board = boardPlace();
    if (!PtInRect(&board, p)) return S_FALSE;
    setChild(at, CHILDID_SELF);
    return S_OK;
  }
  // Through the cells in their order, and across the board as it lies.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT from, VARIANT* to) override {
    if (!to) return E_POINTER;
    VariantInit(to);
    if (!window_) return RPC_E_DISCONNECTED;
    LONG next = 0;
    if (isSelf(from)) {
      if (direction == NAVDIR_FIRSTCHILD)
        next = 1;
      else if (direction == NAVDIR_LASTCHILD)
        next = kCells;
      else
        return S_FALSE;  // beside the board: the window's business
    } else if (isCell(from)) {
      const int k = from.lVal, row = rowOf(k), col = columnOf(k);
      switch (direction) {
        case NAVDIR_NEXT: next = k < kCells ? k + 1 : 0; break;
        case NAVDIR_PREVIOUS: next = k - 1; break;
        case NAVDIR_DOWN: next = row < 3 ? k + 1 : 0; break;
        case NAVDIR_UP: next = row > 1 ? k - 1 : 0; break;
        case NAVDIR_RIGHT: next = col < 3 ? k + 3 : 0; break;
        case NAVDIR_LEFT: next = col > 1 ? k - 3 : 0; break;
        default: return E_INVALIDARG;
      }
    } else {
      return E_INVALIDARG;
    }
    if (next == 0) return S_FALSE;
    setChild(to, next);
    return S_OK;
  }
  // While the board has the focus, the marked cell has it and is the one selected.
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return markedCell(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override { return markedCell(selection); }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* out) override { return none(out); }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* out) override { return none(out); }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* out) override { return none(out); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (topic) *topic = 0;
    return none(file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* out) override { return none(out); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* out) override { return none(out); }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  static HRESULT none(BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return DISP_E_MEMBERNOTFOUND;
  }

  // The marked cell while the window itself, the board's stop, has the focus; else 0.
  LONG focusedCell() const { return GetFocus() == window_ ? mark_.cell() : 0; }
  HRESULT markedCell(VARIANT* out) const {
    if (!out) return E_POINTER;
    VariantInit(out);
    if (!window_) return RPC_E_DISCONNECTED;
    if (focusedCell() == 0) return S_FALSE;
    setChild(out, focusedCell());
    return S_OK;
  }

  // In client pixels: where the board's and the cells' pictures are drawn.
  RECT boardPlace() const {
    return placeOf(kBoardX, kBoardY, form_.bmpboard, kPressRight - kBoardX, kPressBottom - kBoardY);
  }
  RECT cellPlace(int k) const {
    const char shown = cells_.at(k);
    const TBitmap& picture = shown == 'X' ? form_.bmpcross : shown == 'O' ? form_.bmpnought : form_.bmpempty;
    return placeOf(cellXOf(k), cellYOf(k), picture, cellX(2) - cellX(1), cellY(2) - cellY(1));
  }
  // A picture that could not be read takes its place's spacing.
  static RECT placeOf(int x, int y, const TBitmap& picture, int width, int height) {
    if (picture.loaded()) width = picture.width, height = picture.height;
    return {x, y, x + width, y + height};
  }

  ULONG references_ = 1;
  double scale_ = 1;  // device pixels a layout pixel
  const CellView& cells_;
  const TForm1& form_;
  const BoardFocus& mark_;
  layout::Language language_;
  HWND window_ = nullptr;
};

AccessibleBoard::AccessibleBoard(const CellView& cells, const TForm1& form, const BoardFocus& mark,
                                 layout::Language language)
    : object_(new BoardObject(cells, form, mark, language)), mark_(mark) {}

AccessibleBoard::~AccessibleBoard() {
  detach();
  object_->Release();
}

void AccessibleBoard::setScale(double scale) { object_->setScale(scale); }

void AccessibleBoard::attach(HWND window) {
  window_ = window;
  object_->connect(window);
  // No size: it is never seen, and takes no press.
  said_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, window,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSaidId)), GetModuleHandleW(nullptr), nullptr);
}

void AccessibleBoard::serveReaders() {
  serving_ = true;
  // The board's object is a COM object that readers call from their own
  // processes, on this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  kept_.keep(window_);
  // The said text is a polite live region: a reader says it when it has
  // said what it was saying. Wine does not keep the property (E_NOTIMPL);
  // the events alone then tell of the change.
  withPropertyStore([this](IAccPropServices& properties) {
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    properties.SetHwndProp(said_, OBJID_CLIENT, CHILDID_SELF, kLiveSettingProperty, polite);
  });
}

void AccessibleBoard::detach() {
  if (!window_) return;
  if (serving_) {
    withPropertyStore([this](IAccPropServices& properties) {
      properties.ClearHwndProps(said_, OBJID_CLIENT, CHILDID_SELF, &kLiveSettingProperty, 1);
    });
  }
  object_->disconnect();
  // Readers that still hold the board hear that it is gone.
  if (serving_) {
    kept_.release();
    CoDisconnectObject(object_, 0);
  }
  window_ = said_ = nullptr;
}

bool AccessibleBoard::answer(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (message == WM_GETOBJECT && window_ && !serving_) serveReaders();
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lparam)) == OBJID_CLIENT && window_) {
    result = LresultFromObject(IID_IAccessible, wparam, object_);
    return true;
  }
  if (message == WM_DESTROY) detach();  // and the window goes on with its own handling
  if (message == kTellFocus) {
    tellFocus();
    result = 0;
    return true;
  }
  return false;
}

bool AccessibleBoard::answerButton(HWND button, const std::wstring& description, UINT message, WPARAM wparam,
                                   LPARAM lparam, LRESULT& result) {
  if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lparam)) != OBJID_CLIENT || !window_)
    return false;
  if (!serving_) serveReaders();
  result = describedButton(button, wparam, description);
  return result != 0;
}

// Readers follow the focus to the marked cell as the board gains it and as
// the mark moves: the cell is focused and selected. As the window gains the
// focus, once Windows has told of the window's own focus, which it does
// after the window has heard of it: a reader follows the last focus it is
// told of.
void AccessibleBoard::followMark() {
  if (!window_) return;
  const int now = GetFocus() == window_ ? mark_.cell() : 0;
  if (now == focused_) return;
  const bool gained = focused_ == 0;
  focused_ = now;
  if (now == 0) return;
  if (!gained || !PostMessageW(window_, kTellFocus, 0, 0)) tellFocus();
}

void AccessibleBoard::tellFocus() {
  if (!window_ || focused_ == 0) return;
  NotifyWinEvent(EVENT_OBJECT_FOCUS, window_, OBJID_CLIENT, focused_);
  NotifyWinEvent(EVENT_OBJECT_SELECTION, window_, OBJID_CLIENT, focused_);
}

void AccessibleBoard::answered(const EventAnswer& answer) {
  if (!window_) return;
  for (int k : answer.renamed) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, k);
  if (answer.said.empty() || !said_) return;
  SetWindowTextW(said_, widen(answer.said).c_str());  // Windows tells of the new name itself
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, said_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace velmaro

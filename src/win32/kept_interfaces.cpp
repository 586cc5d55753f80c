#include "win32/kept_interfaces.h"

#include <oleacc.h>

namespace velmaro {
namespace {

// The interfaces readers are handed: the board's and the buttons' objects
// (IAccessible, IDispatch), the window's standard object as their parent
// (IOleWindow for its window) and the children a reader walks.
const IID* const kReadersInterfaces[] = {&IID_IAccessible, &IID_IDispatch, &IID_IOleWindow, &IID_IEnumVARIANT};

}  // namespace

void KeptInterfaces::keep(HWND window) {
  if (standard_) return;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_WINDOW, IID_IUnknown, reinterpret_cast<void**>(&standard_)))) {
    standard_ = nullptr;
    return;
  }
  for (const IID* id : kReadersInterfaces) {
    IStream* marshal = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &marshal))) continue;
    if (SUCCEEDED(CoMarshalInterface(marshal, *id, standard_, MSHCTX_LOCAL, nullptr, MSHLFLAGS_TABLESTRONG)))
      marshals_.push_back(marshal);
    else
      marshal->Release();
  }
}

void KeptInterfaces::release() {
  if (!standard_) return;
  // Disconnected first, the object's interfaces are let go of at once,
  // however many calls a reader still has under way.
  CoDisconnectObject(standard_, 0);
  for (IStream* marshal : marshals_) {
    const LARGE_INTEGER start{};
    marshal->Seek(start, STREAM_SEEK_SET, nullptr);
    CoReleaseMarshalData(marshal);
    marshal->Release();
  }
  marshals_.clear();
  standard_->Release();
  standard_ = nullptr;
}

}  // namespace velmaro

#pragma once
// One marshal of each interface a screen reader is handed by the window,
// kept from the first reader's request until the window is destroyed.
//
// Wine's COM registers an interface with its RPC run-time while some object
// of that interface is marshalled, and unregisters it, waiting for its calls
// to end, when a reader releases the last such object. That wait can miss the
// end of the reader's call just before, which ends on another thread at the
// same moment: the window's thread then waits for ever, and the game stops
// answering. Readers release every object they are done with, so each of
// their releases could be that one. While a marshal of each interface is
// kept, none is ever unregistered. On Windows the marshals only hold a
// standard object of the window.

#include <windows.h>

#include <objidl.h>

#include <vector>

namespace velmaro {

class KeptInterfaces {
 public:
  KeptInterfaces() = default;
  ~KeptInterfaces() { release(); }
  KeptInterfaces(const KeptInterfaces&) = delete;
  KeptInterfaces& operator=(const KeptInterfaces&) = delete;

  // On the window's thread, with COM started: marshals `window`'s standard
  // object for each interface it answers to.
  void keep(HWND window);
  // Lets go of the marshals and the object, without waiting for any call.
  void release();

 private:
  IUnknown* standard_ = nullptr;
  std::vector<IStream*> marshals_;
};

}  // namespace velmaro

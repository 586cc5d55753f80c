#pragma once
// A window that shows nothing: every picture "loads" as one black pixel named
// after its file, and every other request is ignored. The replay driver, the
// tests and the benchmarks derive their windows from it and override only
// what they watch.

#include <string>

#include "app/platform.h"

namespace velmaro {

class NullWindow : public WindowSystem {
 public:
  bool loadBitmap(TBitmap& into, const std::string& file, std::string&) override {
    into = TBitmap{file, 1, 1, {0xff000000u}};
    return true;
  }
  void draw(const TBitmap&, int, int) override {}
  void setLabel2(std::string_view) override {}
  void enableButton3(bool) override {}
  void showError(std::string_view) override {}
  void terminate() override {}
};

}  // namespace velmaro

#pragma once

#include "app/main_window.h"

namespace velmaro::bench {

// A window that draws nothing; every picture loads as one black pixel.
class NullWindow final : public WindowSystem {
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

}  // namespace velmaro::bench

#pragma once
// A front end of the kit's form host that shows nothing and records what
// the host asks of it, for the kit's own tests. Its pictures are single
// pixels named after their files; `unreadable` is not. It keeps the focus
// where each answer puts it, and which buttons are enabled.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kit/form_host.h"

namespace velmaro::testing {

class RecordingFrontEnd final : public FormHost {
 public:
  explicit RecordingFrontEnd(RandomSource& chance, StartupProbe probe = StartupProbe(false),
                             std::string unreadable = "")
      : FormHost(chance, probe), unreadable_(std::move(unreadable)) {}

  bool readPicture(TBitmap& into, const std::string& file, std::string& problem) override {
    if (file == unreadable_) {
      problem = "it is not there";
      return false;
    }
    into = TBitmap{file, 1, 1, {0xff000000u}};
    return true;
  }
  using FormHost::waitsForFirstFrame;

  // Moves the focus where the answer says, and hands it back.
  EventAnswer follow(EventAnswer answer) {
    if (answer.focus) focus = *answer.focus;
    return answer;
  }
  bool enabled(layout::ControlId button) const { return enabled_[button]; }

  std::vector<std::string> asked;
  FocusStop focus = FocusStop::on(layout::kTabOrder.front());

 protected:
  void showLabel2(std::string_view) override {}
  void enableButton(layout::ControlId button, bool enabled) override {
    enabled_[button] = enabled;
    asked.push_back(std::string(layout::kControls[button].name) + (enabled ? " on" : " off"));
  }
  bool buttonHasFocus(layout::ControlId button) const override { return focus == FocusStop::on(button); }
  void showErrorBox(std::string_view message) override { asked.push_back("box: " + std::string(message)); }
  void endProgram() override { asked.push_back("end"); }
  void quit(int status) override { asked.push_back("quit " + std::to_string(status)); }

 private:
  std::string unreadable_;
  std::array<bool, 4> enabled_{true, true, true, true};
};

}  // namespace velmaro::testing

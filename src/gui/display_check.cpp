#include "gui/display_check.h"

#include <cstdlib>
#include <string_view>

namespace velmaro {
namespace {

bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool displayNamed(int argc, char** argv) {
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM")) return true;
  // Qt reads "-platform NAME" and X11's "-display NAME", also with two dashes.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view option = argv[i];
    if (option.starts_with("--")) option.remove_prefix(1);
    if (option == "-platform" || option == "-display") return true;
  }
  return false;
}

}  // namespace velmaro

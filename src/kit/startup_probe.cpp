#include "kit/startup_probe.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace velmaro {
namespace {

// `text` and a line feed, and nothing else: on Windows too, no carriage return.
void writeLine(std::FILE* to, std::string_view text) {
#ifdef _WIN32
  if (_fileno(to) >= 0) _setmode(_fileno(to), _O_BINARY);
#endif
#ifdef __EMSCRIPTEN__
  // Written as bytes: in the page, which never watches, formatted output
  // would bring all of printf into the program.
  std::fwrite(text.data(), 1, text.size(), to);
  std::fputc('\n', to);
#else
  std::fprintf(to, "%.*s\n", static_cast<int>(text.size()), text.data());
#endif
  std::fflush(to);
}

bool requested() {
  const char* value = std::getenv("VELMARO_EXIT_AFTER_FIRST_PAINT");
  return value != nullptr && std::string_view(value) == "1";
}

}  // namespace

StartupProbe::StartupProbe() : watching_(requested()) {}

void StartupProbe::error(std::string_view message) {
  errorShown_ = true;
  writeLine(err_, message);
}

bool StartupProbe::painted() {
  if (!waitsForFirstFrame()) return false;
  framed_ = true;
  writeLine(out_, "first frame");
  return true;
}

}  // namespace velmaro

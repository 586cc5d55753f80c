// Writes the page's head and its window as HTML for the page's release
// (packaging/web/release.cmake puts them into velmaro.html):
//   velmaro-page-markup HEAD_FILE WINDOW_FILE
// Status 0 when both are written, 1 when a file cannot be, 2 on bad usage.

#include <cstdio>
#include <string>

#include "web/page_markup.h"

namespace {

bool write(const char* path, const std::string& text) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: velmaro-page-markup HEAD_FILE WINDOW_FILE\n", stderr);
    return 2;
  }
  for (const auto& [path, text] :
       {std::pair{argv[1], velmaro::pageHead()}, std::pair{argv[2], velmaro::windowMarkup()}}) {
    if (!write(path, text + "\n")) {
      std::fprintf(stderr, "velmaro-page-markup: cannot write %s\n", path);
      return 1;
    }
  }
  return 0;
}

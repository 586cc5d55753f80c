// Reads picture files as the game reads them, for the tests under Wine:
// one line for each, its name and then "read" or why it cannot be read.
// Usage: picture_probe FILE...

#include <cstdio>
#include <string>

#include "kit/bitmap_file.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    velmaro::TBitmap picture;
    std::string problem;
    const bool read = velmaro::readBmpFile(argv[i], picture, problem);
    std::printf("%s: %s\n", argv[i], read ? "read" : problem.c_str());
  }
  return 0;
}

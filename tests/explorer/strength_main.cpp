// velmaro-strength: prints how strong the computer is, as the README's
// table; with --exact, every chance as an exact fraction.

#include <cstdio>
#include <cstring>

#include "explorer/strength.h"

int main(int argc, char** argv) {
  const bool exact = argc == 2 && std::strcmp(argv[1], "--exact") == 0;
  if (argc > 2 || (argc == 2 && !exact)) {
    std::fprintf(stderr, "usage: velmaro-strength [--exact]\n");
    return 2;
  }
  using namespace velmaro::explore;
  std::fputs(strengthMarkdown(strengthTable(), exact).c_str(), stdout);
  return 0;
}

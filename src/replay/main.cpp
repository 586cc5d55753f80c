#include <iostream>

#include "replay/replay.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main() {
#ifdef _WIN32
  // The same bytes as on every other system: lines end in LF, not CR LF,
  // and a script is read as it stands, a Ctrl-Z byte a byte like any other
  // rather than the end of the input.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  const int status = velmaro::runReplay(std::cin, std::cout, std::cerr);
  std::cout.flush();
  return status;
}

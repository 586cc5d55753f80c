#include <iostream>

#include "replay/replay.h"

int main() {
  std::ios::sync_with_stdio(false);
  const int status = velmaro::runReplay(std::cin, std::cout, std::cerr);
  std::cout.flush();
  return status;
}

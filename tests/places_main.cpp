// velmaro-places: prints the layout's numbers as the game was built with
// them, for the browser tests.

#include <cstdio>

#include "places.h"

int main() {
  const std::string text = velmaro::testing::placesText();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

// velmaro-places: prints the layout's numbers as the game was built with
// them, for the browser tests; with "conformance", the rows every front end
// must show.

#include <cstdio>
#include <string_view>

#include "conformance/expected_rows.h"
#include "places.h"

int main(int argc, char** argv) {
  const bool rows = argc > 1 && std::string_view(argv[1]) == "conformance";
  const std::string text = rows ? velmaro::testing::expectedRows() : velmaro::testing::placesText();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

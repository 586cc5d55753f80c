// velmaro-places: prints the layout's numbers as the game was built with
// them, for the browser tests; with "conformance", the rows every front end
// must show; with "speech", the steps of the scripted game every front end
// plays for screen readers, then what the kit says over it, as the rows
// "said N TEXT" (N from 1).

#include <cstdio>
#include <string_view>

#include "conformance/expected_rows.h"
#include "conformance/spoken_game.h"
#include "places.h"

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  const std::string text = what == "conformance" ? velmaro::testing::expectedRows()
                           : what == "speech"    ? velmaro::testing::spokenRows()
                                                 : velmaro::testing::placesText();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

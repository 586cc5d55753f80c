// velmaro-places: prints the layout's numbers as the game was built with
// them, for the browser tests; with "conformance", the rows every front end
// must show; with "speech", the steps of the scripted game every front end
// plays for screen readers, then what the kit says over it, as the rows
// "said N TEXT" (N from 1).

#include <cstdio>
#include <string>
#include <string_view>

#include "conformance/expected_rows.h"
#include "conformance/spoken_game.h"
#include "kit/seeded_random.h"
#include "places.h"

namespace {

// Its replies are the same whatever the chances: any stream will do.
std::uint64_t fixedTicks() { return 1; }

std::string spokenRows() {
  velmaro::SeededRandom chance(fixedTicks);
  std::string rows = "steps " + std::string(velmaro::testing::kSpokenSteps) + "\n";
  int n = 0;
  for (const std::string& said : velmaro::testing::spokenOver(velmaro::testing::kSpokenSteps, chance))
    rows += "said " + std::to_string(++n) + " " + said + "\n";
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  const std::string text = what == "conformance" ? velmaro::testing::expectedRows()
                           : what == "speech"    ? spokenRows()
                                                 : velmaro::testing::placesText();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

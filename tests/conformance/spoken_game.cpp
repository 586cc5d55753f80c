#include "conformance/spoken_game.h"

#include <sstream>

#include "board/screen_places.h"
#include "kit/key_codes.h"
#include "kit/seeded_random.h"
#include "recording_front_end.h"

namespace velmaro::testing {

std::vector<std::string> spokenOver(std::string_view steps, RandomSource& chance, layout::Language language) {
  RecordingFrontEnd host(chance);
  host.setLanguage(language);
  host.createForm();
  std::vector<std::string> said;
  std::istringstream words{std::string(steps)};
  for (std::string step; words >> step;) {
    EventAnswer answer;
    if (step.rfind("Button", 0) == 0) {
      for (std::size_t id = 0; id < layout::kControls.size(); ++id)
        if (layout::kControls[id].name == step) answer = host.follow(host.click(static_cast<layout::ControlId>(id)));
    } else {
      char digit = step[0];
      if (step == "next") {
        const std::string& shown = host.cells().text();
        digit = '0';
        for (int row = 1; row <= 3 && digit == '0'; ++row)
          for (int col = 1; col <= 3 && digit == '0'; ++col) {
            const char c = shown[static_cast<std::size_t>(cellIndex(col, row) - 1)];
            if (c != 'X' && c != 'O') digit = static_cast<char>('0' + (row - 1) * 3 + col);
          }
      }
      answer = host.follow(host.key(host.focus, static_cast<std::uint16_t>(digit)));
    }
    if (!answer.said.empty()) said.push_back(answer.said);
  }
  return said;
}

namespace {

// Its replies are the same whatever the chances: any stream will do.
std::uint64_t fixedTicks() { return 1; }

}  // namespace

std::string spokenRows() {
  SeededRandom chance(fixedTicks);
  std::string rows = "steps " + std::string(kSpokenSteps) + "\n";
  int n = 0;
  for (const std::string& said : spokenOver(kSpokenSteps, chance))
    rows += "said " + std::to_string(++n) + " " + said + "\n";
  return rows;
}

}  // namespace velmaro::testing

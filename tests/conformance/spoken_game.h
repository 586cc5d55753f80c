#pragma once
// A game played by script on the kit's form host, and what the kit says to
// screen readers over it: one line for each step that says anything. The
// steps are those a player takes: "Button1".."Button4" a click of that
// button, "1".."9" that digit key (the cells in reading order), "next" the
// digit of the first empty cell in reading order. Each front end's probe
// plays the same steps on its own window and prints what it told readers.

#include <string>
#include <string_view>
#include <vector>

#include "app/platform.h"
#include "kit/language.h"

namespace velmaro::testing {

// The steps, apart by spaces, played with `chance`.
std::vector<std::string> spokenOver(std::string_view steps, RandomSource& chance,
                                    layout::Language language = layout::Language::english);

// The rows of the speech: "steps STEPS" with kSpokenSteps, then what the
// kit says over them, "said N TEXT" (N from 1), one row a line.
std::string spokenRows();

// The scripted game every front end plays for the speech rows: a classic
// game by digits to its first result, then a new giveaway game mid-game,
// opened by the pass and played on past its result. The computer's replies
// in it are the same whatever its chances are.
inline constexpr std::string_view kSpokenSteps = "Button1 next next next Button2 Button3 next next next next";

}  // namespace velmaro::testing

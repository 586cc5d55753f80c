#pragma once
// What each button of the layout table does, in a few words for a player who
// does not read its Russian caption or cannot see it: a front end gives them
// as the button's tooltip and as its accessible description, in the
// system's language where it has them, else in English.

#include <string_view>

#include "kit/language.h"
#include "kit/layout.h"

namespace velmaro::layout {

struct Description {
  std::string_view english, russian;
};

// By ControlId; the labels have none.
inline constexpr std::array<Description, 4> kButtonDescriptions{{
    {"you and the computer take turns; three of your crosses in a line win",
     "вы и компьютер ходите по очереди; три ваших крестика в ряд — победа"},
    {"whoever completes a line of their own marks loses", "кто выстроит ряд из своих знаков, тот проиграл"},
    {"the computer opens", "первый ход делает компьютер"},
    {"both place crosses; whoever completes any line loses",
     "оба ставят крестики; кто выстроит любой ряд, тот проиграл"},
}};

constexpr std::string_view buttonDescription(ControlId button, Language language) {
  const Description& d = kButtonDescriptions[button];
  return language == Language::russian ? d.russian : d.english;
}

}  // namespace velmaro::layout

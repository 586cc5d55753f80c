#pragma once
// What the game says to a player who cannot see the board, in each language
// it speaks: the board's name, the cells' places and what they show, the
// marks a turn placed in the order they were played, a new game and the
// results. Every front end names its accessible board and announces each
// turn in these words.

#include <array>
#include <string>
#include <string_view>

#include "kit/language.h"

namespace velmaro {

struct SpokenWords {
  std::string_view board;
  std::array<std::string_view, 9> places;  // k = 1..9, down each column in turn
  std::string_view cross, nought, empty;
  // In the crosses giveaway both sides place crosses: whose each one is.
  std::string_view yourCross, computersCross;
  std::array<std::string_view, 3> newGame;  // classic, giveaway, crosses giveaway
  std::string_view youWin, youLost, tieGame;
};

// By layout::Language.
inline constexpr std::array<SpokenWords, 2> kSpokenWords{{
    {"Board",
     {"top left", "middle left", "bottom left", "top middle", "centre", "bottom middle", "top right", "middle right",
      "bottom right"},
     "cross",
     "nought",
     "empty",
     "your cross",
     "computer's cross",
     {"New classic game", "New giveaway game", "New crosses giveaway game"},
     "You win!",
     "You lost!",
     "Tie game!"},
    {"Поле",
     {"вверху слева", "слева посередине", "внизу слева", "вверху посередине", "в центре", "внизу посередине",
      "вверху справа", "справа посередине", "внизу справа"},
     "крестик",
     "нолик",
     "пусто",
     "ваш крестик",
     "крестик компьютера",
     {"Новая игра: крестики-нолики", "Новая игра: поддавки", "Новая игра: крестики поддавки"},
     "Вы выиграли!",
     "Вы проиграли!",
     "Ничья!"},
}};

constexpr const SpokenWords& wordsIn(layout::Language language) {
  return kSpokenWords[language == layout::Language::russian ? 1 : 0];
}

constexpr std::string_view cellPlace(int k, layout::Language language = layout::Language::english) {
  return wordsIn(language).places[static_cast<std::size_t>(k - 1)];
}

// What a cell shows, as the cell view notes it ('X', 'O', '.' or '-'): a
// cell that shows only the board's background holds no mark, and looks as
// empty as an empty one.
constexpr std::string_view cellContent(char shown, layout::Language language = layout::Language::english) {
  const SpokenWords& w = wordsIn(language);
  return shown == 'X' ? w.cross : shown == 'O' ? w.nought : w.empty;
}

// "top left, cross", "centre, empty".
inline std::string cellName(int k, char shown, layout::Language language = layout::Language::english) {
  return std::string(cellPlace(k, language)) + ", " + std::string(cellContent(shown, language));
}

}  // namespace velmaro

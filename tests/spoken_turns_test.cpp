// What the kit tells screen readers over whole games: each turn's marks in
// the order played, the player's first, whose each cross is in the crosses
// giveaway, a new game once, a result as it appears or is replaced, in
// English and in Russian; and which cells each event renames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/screen_places.h"
#include "conformance/spoken_game.h"
#include "kit/key_codes.h"
#include "kit/seeded_random.h"
#include "recording_front_end.h"

namespace velmaro {
namespace {

using namespace layout;
using testing::RecordingFrontEnd;
using testing::spokenOver;

std::uint64_t ticks = 0;
std::uint64_t countedTicks() { return ticks++; }

std::vector<std::string> spoken(std::string_view steps, std::uint64_t seed, Language language = Language::english) {
  ticks = seed;
  SeededRandom chance(countedTicks);
  return spokenOver(steps, chance, language);
}

TEST(SpokenTurns, EachTurnIsSaidInTheOrderPlayedWithItsResult) {
  const struct {
    const char* what;
    std::string_view steps;
    std::uint64_t seed;
    Language language;
    std::vector<std::string> said;
  } games[] = {
      {"the front ends' game: classic to a loss, a new giveaway game mid-game opened by the pass",
       testing::kSpokenSteps,
       1,
       Language::english,
       {"New classic game", "top left, cross; centre, nought", "top middle, cross; top right, nought",
        "middle left, cross; bottom left, nought. You lost!", "New giveaway game", "centre, nought",
        "top left, cross; bottom right, nought", "top middle, cross; bottom middle, nought",
        "top right, cross. You lost!", "middle left, cross"}},
      {"classic played on past a loss to a tie: the result replaced",
       "Button1 next next next next next",
       1,
       Language::english,
       {"New classic game", "top left, cross; centre, nought", "top middle, cross; top right, nought",
        "middle left, cross; bottom left, nought. You lost!", "middle right, cross; bottom middle, nought",
        "bottom right, cross. Tie game!"}},
      {"crosses giveaway: whose each cross is, a win replaced by a loss",
       "Button4 5 1 next next",
       5,
       Language::english,
       {"New crosses giveaway game", "centre, your cross; bottom left, computer's cross",
        "top left, your cross; middle right, computer's cross",
        "top middle, your cross; middle left, computer's cross. You win!", "top right, your cross. You lost!"}},
      {"crosses giveaway opened by the pass",
       "Button4 Button3 next next",
       3,
       Language::english,
       {"New crosses giveaway game", "top right, computer's cross", "top left, your cross; centre, computer's cross",
        "top middle, your cross. You lost!"}},
      {"in Russian",
       "Button1 next next next Button2 Button3 next",
       1,
       Language::russian,
       {"Новая игра: крестики-нолики", "вверху слева, крестик; в центре, нолик",
        "вверху посередине, крестик; вверху справа, нолик",
        "слева посередине, крестик; внизу слева, нолик. Вы проиграли!", "Новая игра: поддавки", "в центре, нолик",
        "вверху слева, крестик; внизу справа, нолик"}},
  };
  for (const auto& game : games) EXPECT_EQ(spoken(game.steps, game.seed, game.language), game.said) << game.what;
  // The front ends play the first game on their own chances: the kit says
  // the same over it whatever they are.
  for (std::uint64_t seed : {2u, 77u, 123456789u})
    EXPECT_EQ(spoken(testing::kSpokenSteps, seed), games[0].said) << "seed " << seed;
}

// An event renames only the cells whose names it changed, and one that
// places nothing says nothing: a new game mid-game renames the marked
// cells only and says itself once; a move on a taken cell, the mark's
// moves and keys that are no move say nothing.
TEST(SpokenTurns, AnEventRenamesOnlyTheCellsItChangedAndSaysNothingTwice) {
  ticks = 1;
  SeededRandom chance(countedTicks);
  RecordingFrontEnd host(chance);
  host.createForm();
  EventAnswer game = host.click(kButton1);
  EXPECT_TRUE(game.renamed.empty()) << "the bare board's cells are as empty as empty ones";
  EXPECT_EQ(game.said, "New classic game");
  const Point topLeft = pressPointOf(1);
  EventAnswer move = host.press(topLeft.x, topLeft.y);
  EXPECT_EQ(move.renamed, (std::vector<int>{1, 5}));
  EXPECT_GT(move.drawn.width, 0);
  EXPECT_EQ(move.said, "top left, cross; centre, nought");
  for (const EventAnswer& silent : {host.press(topLeft.x, topLeft.y), host.key(FocusStop::board(), kKeyLeft),
                                    host.key(FocusStop::on(kButton1), 'A'), host.key(FocusStop::board(), '1')}) {
    EXPECT_TRUE(silent.renamed.empty());
    EXPECT_EQ(silent.said, "");
    EXPECT_EQ(silent.drawn.width, 0);
  }
  game = host.click(kButton1);
  EXPECT_EQ(game.renamed, (std::vector<int>{1, 5}));
  EXPECT_EQ(game.said, "New classic game");
  const std::string opening = host.click(kButton3).said;
  EXPECT_TRUE(opening.ends_with(", nought") && opening.find(';') == std::string::npos)
      << "the pass says the computer's opening, not " << opening;
  EXPECT_EQ(host.click(kButton3).said, "") << "a disabled pass";
}

}  // namespace
}  // namespace velmaro

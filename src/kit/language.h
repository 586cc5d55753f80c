#pragma once
// The languages the game speaks to a player who does not read the screen:
// a front end picks the system's, English where it is neither.

namespace velmaro::layout {

enum class Language { english, russian };

}  // namespace velmaro::layout

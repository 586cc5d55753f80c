#pragma once
// The layout's numbers as the game was built with them, for the tests that
// drive a front end from outside (window_probe under Wine, velmaro-places for
// the page): one item a line, a name and its values apart by spaces. Among
// them each cell's picture corner (cellK) and the point that presses it
// (pressK).

#include <string>

namespace velmaro::testing {

std::string placesText();

}  // namespace velmaro::testing

#pragma once
// Where each platform's random stream starts: a fast counter that differs
// from one call to the next as often as the platform can manage. Each
// platform's build links one definition.

#include <cstdint>

namespace velmaro {

std::uint64_t seedTicks();

}  // namespace velmaro

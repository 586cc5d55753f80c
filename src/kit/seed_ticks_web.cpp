// The browser: its clocks are coarsened on purpose, so the stream starts from
// the system's secure random numbers instead (crypto.getRandomValues, which
// Emscripten's getentropy calls).

#include <unistd.h>

#include "kit/seed_ticks.h"

namespace velmaro {

std::uint64_t seedTicks() {
  std::uint64_t seed = 0;
  getentropy(&seed, sizeof seed);
  return seed;
}

}  // namespace velmaro

// The browser: its clocks are coarsened on purpose, so the streams start from
// the system's secure random numbers instead (crypto.getRandomValues, which
// Emscripten's getentropy calls). Asking for them costs tens of microseconds
// under node, and the giveaway book re-seeds before every entry, so they are
// asked for once; every later seed steps on from there by the golden-ratio
// gamma and is scrambled, so that no stream starts where another goes on.

#include <unistd.h>

#include "kit/seed_ticks.h"

namespace velmaro {

std::uint64_t seedTicks() {
  static std::uint64_t seed = [] {
    std::uint64_t first = 0;
    getentropy(&first, sizeof first);
    return first;
  }();
  std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace velmaro

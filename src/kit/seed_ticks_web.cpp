// The browser: its clocks are coarsened on purpose, so the streams start from
// the system's secure random numbers instead (crypto.getRandomValues, which
// Emscripten's getentropy calls). Asking for them costs tens of microseconds
// under node, and the giveaway book re-seeds before every entry, so they are
// asked for once; every later seed steps on from there by the golden-ratio
// gamma, a different number each time.

#include <unistd.h>

#include "kit/seed_ticks.h"

namespace velmaro {

std::uint64_t seedTicks() {
  static std::uint64_t seed = [] {
    std::uint64_t first = 0;
    getentropy(&first, sizeof first);
    return first;
  }();
  return seed += 0x9E3779B97F4A7C15ull;
}

}  // namespace velmaro

// The browser: its clocks are coarsened on purpose, so the streams start from
// the system's secure random numbers instead (crypto.getRandomValues, which
// Emscripten's getentropy calls). Asking for them costs tens of microseconds
// under node, and the giveaway book re-seeds before every entry, so they are
// asked for once; every later seed steps on from there by the golden-ratio
// gamma and is scrambled, so that no stream starts where another goes on.

#include <unistd.h>

#include "kit/seed_ticks.h"
#include "kit/split_mix.h"

namespace velmaro {

std::uint64_t seedTicks() {
  static std::uint64_t seed = [] {
    std::uint64_t first = 0;
    getentropy(&first, sizeof first);
    return first;
  }();
  return splitMix64(seed);
}

}  // namespace velmaro

// Linux: the processor's cycle counter, or the steady clock where there is none.

#include <chrono>

#include "kit/seed_ticks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace velmaro {

std::uint64_t seedTicks() {
#if defined(__x86_64__) || defined(__i386__)
  return __rdtsc();
#else
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

}  // namespace velmaro

// Windows: the performance counter, the finest clock the system offers.

#include <windows.h>

#include "kit/seed_ticks.h"

namespace velmaro {

std::uint64_t seedTicks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<std::uint64_t>(now.QuadPart);
}

}  // namespace velmaro

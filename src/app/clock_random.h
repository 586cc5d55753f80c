#pragma once
// The game's random source: SplitMix64, seeded from the processor's cycle
// counter (or the steady clock where there is none) mixed with a count of
// re-seeds, so that two re-seeds in quick succession still start different
// streams. The giveaway book re-seeds before every entry, and most entries
// draw nothing: the clock is read when the first number of a new stream is
// drawn, so a stream nobody draws from costs nothing.

#include <chrono>
#include <cstdint>

#include "app/platform.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace velmaro {

class ClockRandom final : public RandomSource {
 public:
  ClockRandom() { randomize(); }

  double random() override { return unitOf(next()); }

  // The top 53 bits as a fraction in [0, 1): never 1.0.
  static constexpr double unitOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

  void randomize() override {
    ++reseeds_;
    seeded_ = false;
  }

  std::uint64_t next() {
    if (!seeded_) {
      state_ = clockTicks() ^ (reseeds_ * 0xD1B54A32D192ED03ull);
      seeded_ = true;
    }
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  static std::uint64_t clockTicks() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
  }

  std::uint64_t state_ = 0;
  std::uint64_t reseeds_ = 0;
  bool seeded_ = false;
};

}  // namespace velmaro

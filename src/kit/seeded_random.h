#pragma once
// The game's random source on every platform: SplitMix64, seeded from the
// platform's tick counter mixed with a count of re-seeds, so that two
// re-seeds in quick succession, or on a clock that reads the same twice,
// still start different streams. The giveaway book re-seeds before every
// entry, and most entries draw nothing: the ticks are read when the first
// number of a new stream is drawn, so a stream nobody draws from costs
// nothing.

#include <cstdint>

#include "app/platform.h"
#include "kit/seed_ticks.h"
#include "kit/split_mix.h"

namespace velmaro {

class SeededRandom final : public RandomSource {
 public:
  using Ticks = std::uint64_t (*)();

  explicit SeededRandom(Ticks ticks = seedTicks) : ticks_(ticks) { randomize(); }

  double random() override { return unitOf(next()); }

  // The top 53 bits as a fraction in [0, 1): never 1.0.
  static constexpr double unitOf(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

  void randomize() override {
    ++reseeds_;
    seeded_ = false;
  }

  std::uint64_t next() {
    if (!seeded_) {
      state_ = ticks_() ^ (reseeds_ * 0xD1B54A32D192ED03ull);
      seeded_ = true;
    }
    return splitMix64(state_);
  }

  std::uint64_t reseeds() const { return reseeds_; }

 private:
  Ticks ticks_;
  std::uint64_t state_ = 0;
  std::uint64_t reseeds_ = 0;
  bool seeded_ = false;
};

}  // namespace velmaro

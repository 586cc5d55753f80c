#pragma once
// SplitMix64's step: moves `state` on by the golden-ratio gamma and returns
// it scrambled, so that streams started from nearby states look unrelated.

#include <cstdint>

namespace velmaro {

constexpr std::uint64_t splitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace velmaro

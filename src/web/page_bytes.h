#pragma once
// The canvas's pixels as the page's canvas takes them.

#include <cstdint>

namespace velmaro {

// `count` of the canvas's pixels 0xffRRGGBB as the page's bytes R, G, B, A.
// The two rows never overlap.
void toPageBytes(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count);

}  // namespace velmaro

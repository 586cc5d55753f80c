#include "web/page_bytes.h"

namespace velmaro {

// On the little-endian WebAssembly the bytes R, G, B, A are the words
// 0xffBBGGRR. The rows never overlap, so the loop is done four pixels at a
// time (compiled for speed, as the canvas's fill is).
void toPageBytes(const std::uint32_t* __restrict from, std::uint32_t* __restrict to, int count) {
  for (int x = 0; x < count; ++x) {
    const std::uint32_t p = from[x];
    to[x] = (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
  }
}

}  // namespace velmaro

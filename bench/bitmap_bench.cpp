// The picture reader refusing a run-length bomb: a 1 x 1 picture followed
// by 20 MB of runs that overrun its row, read from a file as the start-up
// reads the pictures.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bitmap_cases.h"
#include "kit/bitmap_file.h"

namespace velmaro::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBombBytes = 20'000'000;

fs::path writeBomb() {
  bitmaps::Bytes bytes = bitmaps::fileOf({.width = 1, .height = 1, .bits = 8, .compression = 1, .palette = {0, 1}});
  const std::size_t size = bytes.size() + kBombBytes;
  bytes.reserve(size);
  while (bytes.size() < size) bytes.insert(bytes.end(), {255, 1});
  const fs::path file = fs::temp_directory_path() / ("velmaro-bomb-" + std::to_string(::getpid()) + ".bmp");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return file;
}

void refuseRunLengthBomb(benchmark::State& state) {
  const fs::path file = writeBomb();
  std::string problem;
  for (auto _ : state) {
    TBitmap picture;
    if (readBmpFile(file.string(), picture, problem)) state.SkipWithError("the bomb was read as a picture");
    benchmark::DoNotOptimize(picture);
  }
  fs::remove(file);
  state.SetLabel(problem);
}

BENCHMARK(refuseRunLengthBomb)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmaro::bench

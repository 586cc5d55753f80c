// Writes each file of the bitmap reader's table of test cases into the
// folder it is given: where the bitmap fuzzer starts.

#include <filesystem>
#include <fstream>
#include <string>

#include "bitmap_cases.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const auto& c : velmaro::bitmaps::validCases()) {
    const auto bytes = velmaro::bitmaps::fileOf(c.layout);
    std::ofstream(folder / ("case-" + std::to_string(++n) + ".bmp"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}

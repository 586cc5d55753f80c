// Writes each file of the bitmap reader's table of test cases into the
// folder it is given, and two large run-length files: where the bitmap
// fuzzer starts.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "bitmap_cases.h"

namespace {

using velmaro::bitmaps::Bytes;

void write(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 1000 x 250 in RLE8, each row four stretches of 250 pixels as they stand
// and an end of line, then the end mark: about 250 kB whose escapes a
// mutation turns into runs that overrun their rows.
Bytes largeRunLengthPicture() {
  Bytes data;
  for (int row = 0; row < 250; ++row) {
    for (int stretch = 0; stretch < 4; ++stretch) {
      data.insert(data.end(), {0, 250});
      for (int x = 0; x < 250; ++x) data.push_back(static_cast<std::uint8_t>((x + row + stretch) % 3));
    }
    data.insert(data.end(), {0, 0});
  }
  data.insert(data.end(), {0, 1});
  return velmaro::bitmaps::fileOf({.width = 1000,
                                   .height = 250,
                                   .bits = 8,
                                   .compression = 1,
                                   .palette = {0x102030, 0xff0000, 0x00ff00},
                                   .data = data});
}

// 4 x 2 in RLE8 whose end mark is followed by 40 kB of runs, which a
// sound reader never reaches: one changed byte of the mark, and they are
// data that runs on far past the picture.
Bytes runsAfterTheEndMark() {
  Bytes data = {4, 1, 0, 0, 4, 2, 0, 1};
  while (data.size() < 40'000) data.insert(data.end(), {255, 1});
  return velmaro::bitmaps::fileOf(
      {.width = 4, .height = 2, .bits = 8, .compression = 1, .palette = {0x102030, 0xff0000, 0x00ff00}, .data = data});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const auto& c : velmaro::bitmaps::validCases())
    write(folder / ("case-" + std::to_string(++n) + ".bmp"), velmaro::bitmaps::fileOf(c.layout));
  write(folder / "large-rle8.bmp", largeRunLengthPicture());
  write(folder / "rle8-runs-after-the-end-mark.bmp", runsAfterTheEndMark());
  return 0;
}

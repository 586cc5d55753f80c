// Reading the picture files, and what the start-up does when one is bad.

#include "kit/bitmap_file.h"

#include <gtest/gtest.h>
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#include <sys/stat.h>
#endif

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "app/null_window.h"
#include "bitmap_cases.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

namespace fs = std::filesystem;
using bitmaps::Bytes;
using bitmaps::fileOf;
using bitmaps::Layout;

void put(Bytes& b, std::size_t at, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

std::vector<std::uint32_t> opaque(std::vector<std::uint32_t> colours) {
  for (auto& c : colours) c |= 0xff000000u;
  return colours;
}

Bytes fileNamed(std::string_view name) {
  for (const auto& c : bitmaps::validCases())
    if (c.name == name) return fileOf(c.layout);
  throw std::out_of_range(std::string(name));
}

// 2 x 2, 24 bits: top row red, white; bottom row blue, green.
Bytes twoByTwo() { return fileNamed("24 bits"); }

void writeFile(const fs::path& name, const Bytes& bytes) {
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(DecodeBmp, GivesThePixelsOfEveryKindFromMemoryAndFromAFile) {
  const fs::path file =
      fs::temp_directory_path() /
      ("velmaro-bitmap-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".bmp");
  for (const auto& c : bitmaps::validCases()) {
    const Bytes bytes = fileOf(c.layout);
    TBitmap b;
    std::string problem;
    ASSERT_TRUE(decodeBmp(bytes, b, problem)) << c.name << ": " << problem;
    EXPECT_EQ(b.width, c.width) << c.name;
    EXPECT_EQ(b.height, c.height) << c.name;
    EXPECT_EQ(b.pixels, opaque(c.pixels)) << c.name;

    writeFile(file, bytes);
    TBitmap fromFile;
    ASSERT_TRUE(readBmpFile(file.string(), fromFile, problem)) << c.name << ": " << problem;
    EXPECT_EQ(fromFile.pixels, b.pixels) << c.name;
    EXPECT_EQ(fromFile.name, file.string());
  }
  fs::remove(file);
}

TEST(DecodeBmp, RefusesWhatIsNotASoundBitmap) {
  const Bytes good = twoByTwo();
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  png.resize(64, 0);
  const std::string text = "tic-tac-toe board, drawn in words rather than pixels\n";
  const auto changed = [](Bytes b, std::size_t at, std::uint32_t v, int n = 4) {
    put(b, at, v, n);
    return b;
  };
  const auto cut = [](const Bytes& b, std::size_t size) {
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(size));
  };
  Bytes twentyBytes = {'B', 'M'};
  twentyBytes.resize(20, 0);
  const Bytes paletted = fileOf({.width = 2, .height = 1, .bits = 8, .palette = {0, 1, 2}, .data = {0, 1, 0, 0}});
  const Bytes masked = fileNamed("32 bits, masks B-G-R-X");  // masks after a 40-byte header
  // RLE8, 2 x 2: the bottom row, then 3 pixels as they stand (one past the
  // row's end) and no end of line or end mark.
  const Bytes rle = fileOf({.width = 2,
                            .height = 2,
                            .bits = 8,
                            .compression = 1,
                            .palette = {0, 1},
                            .data = {2, 1, 0, 0, 0, 3, 1, 1, 1, 0}});
  const Bytes core = fileOf({.headerSize = 12, .width = 1, .height = 1, .bits = 24, .data = {0, 0, 0, 0}});

  const struct {
    const char* what;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"empty", {}, "the file is empty"},
      {"a PNG", png, "the file is not a Windows bitmap"},
      {"text", Bytes(text.begin(), text.end()), "the file is not a Windows bitmap"},
      {"20 bytes", twentyBytes, "the file is cut short in its header"},
      {"cut inside the header", cut(good, 40), "the file is cut short in its header"},
      {"cut inside the masks", cut(masked, 60), "the file is cut short in its header"},
      {"a 64-byte header", changed(good, 14, 64), "the bitmap's header is of a kind that is not supported"},
      {"no planes", changed(good, 26, 0, 2), "the bitmap's header gives a number of colour planes other than 1"},
      {"2 bits", changed(good, 28, 2, 2), "the bitmap's 2 bits per pixel are not supported"},
      {"16 bits with a core header", changed(core, 24, 16, 2), "the bitmap's 16 bits per pixel are not supported"},
      {"JPEG", changed(changed(good, 28, 0, 2), 30, 4), "the bitmap holds a JPEG picture, which is not supported"},
      {"PNG inside", changed(changed(good, 28, 0, 2), 30, 5), "the bitmap holds a PNG picture, which is not supported"},
      {"unknown compression", changed(good, 30, 6), "the bitmap is compressed in a way that is not supported"},
      {"RLE8 on 24 bits", changed(good, 30, 1), "the bitmap's compression does not fit its 24 bits per pixel"},
      {"RLE4 on 8 bits", changed(paletted, 30, 2), "the bitmap's compression does not fit its 8 bits per pixel"},
      {"masks on 24 bits", changed(good, 30, 3), "the bitmap's compression does not fit its 24 bits per pixel"},
      {"no width", changed(good, 18, 0), "the bitmap claims an impossible size"},
      {"negative width", changed(good, 18, static_cast<std::uint32_t>(-2)), "the bitmap claims an impossible size"},
      {"no height", changed(good, 22, 0), "the bitmap claims an impossible size"},
      {"the least height", changed(good, 22, 0x80000000u), "the bitmap claims an impossible size"},
      {"RLE top row first", changed(rle, 22, static_cast<std::uint32_t>(-2)),
       "the bitmap is compressed yet stored top row first, which is not allowed"},
      {"a mask in two pieces", changed(masked, 54, 0x00ff00ff), "the bitmap's colour masks are damaged"},
      {"too many colours", changed(paletted, 46, 100000),
       "the bitmap's colour table claims more colours than its pixels can use"},
      {"data offset 0", changed(good, 10, 0), "the pixel data begins inside the bitmap's header"},
      {"data offset inside the header", changed(good, 10, 30), "the pixel data begins inside the bitmap's header"},
      {"data offset over the masks", changed(masked, 10, 54), "the pixel data begins inside the bitmap's header"},
      {"data offset inside the colour table", changed(paletted, 10, 60),
       "the pixel data begins inside the colour table"},
      {"data offset past the end", changed(good, 10, 0xfffffff0u), "the pixel data begins past the end of the file"},
      {"cut inside the colour table", cut(paletted, 60), "the file is cut short in its colour table"},
      {"cut inside the pixels", cut(good, good.size() - 1), "the file is cut short in its pixel data"},
      {"a width the file does not hold", changed(good, 18, 8000), "the file is cut short in its pixel data"},
      {"RLE ending before its last row", rle, "the file is cut short in its pixel data"},
      {"RLE cut inside a stretch", cut(rle, rle.size() - 2), "the file is cut short in its pixel data"},
  };
  for (const auto& c : cases) {
    TBitmap b;
    b.name = "kept";
    std::string problem;
    EXPECT_FALSE(decodeBmp(c.bytes, b, problem)) << c.what;
    EXPECT_EQ(problem, c.problem) << c.what;
    EXPECT_FALSE(b.loaded()) << c.what;
    EXPECT_TRUE(b.pixels.empty()) << c.what;
    EXPECT_EQ(b.name, "kept") << c.what;
  }
}

// A file of any size that is `head` and then `tail` over and over (zeros
// unless told), counting what is read.
class CountingSource final : public ByteSource {
 public:
  CountingSource(Bytes head, std::uint64_t size, Bytes tail = {0})
      : head_(std::move(head)), tail_(std::move(tail)), size_(size) {}
  std::uint64_t size() const override { return size_; }
  std::size_t read(std::uint64_t at, std::span<std::uint8_t> out) override {
    const std::size_t n = at >= size_ ? 0 : static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), size_ - at));
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t p = at + i;
      out[i] = p < head_.size() ? head_[p] : tail_[(p - head_.size()) % tail_.size()];
    }
    bytesRead += n;
    furthest = std::max(furthest, at + n);
    return n;
  }
  std::uint64_t bytesRead = 0, furthest = 0;

 private:
  Bytes head_, tail_;
  std::uint64_t size_;
};

TEST(DecodeBitmap, ReadsOnlyWhatTheHeadersCallFor) {
  TBitmap b;
  std::string problem;
  {
    CountingSource zeros({}, 256u << 20);
    EXPECT_FALSE(decodeBitmap(zeros, b, problem));
    EXPECT_EQ(problem, "the file is not a Windows bitmap");
    EXPECT_LE(zeros.bytesRead, 18u) << "the first bytes decide";
  }
  {
    const Bytes good = twoByTwo();
    CountingSource trailed(good, 1ull << 30);
    ASSERT_TRUE(decodeBitmap(trailed, b, problem)) << problem;
    EXPECT_EQ(trailed.furthest, good.size());
    EXPECT_EQ(trailed.bytesRead, good.size()) << "each byte once";
  }
  {
    // Compressed data: no further than the size its header gives, even
    // with the end mark missing.
    Bytes rle = fileOf({.width = 2, .height = 2, .bits = 8, .compression = 1, .palette = {0, 1}, .data = {2, 1, 1, 1}});
    CountingSource trailed(rle, 1ull << 30);
    EXPECT_FALSE(decodeBitmap(trailed, b, problem));
    EXPECT_EQ(problem, "the file is cut short in its pixel data");
    EXPECT_EQ(trailed.furthest, rle.size());
  }
  {
    // 4096 x 4096 at 24 bits claimed by a file of 100 bytes: refused from
    // the headers, before any pixel is read or made.
    Bytes claim = twoByTwo();
    put(claim, 18, 4096, 4);
    put(claim, 22, 4096, 4);
    CountingSource small(claim, 100);
    EXPECT_FALSE(decodeBitmap(small, b, problem));
    EXPECT_EQ(problem, "the file is cut short in its pixel data");
    EXPECT_EQ(small.furthest, 54u);
  }
}

// Run-length data that never ends its rows: 20 MB of it after a small
// picture's headers. It is refused once it has gone on past anything the
// picture can need, having read a few kilobytes, not the whole file.
TEST(DecodeBitmap, RefusesRunLengthDataThatOverrunsThePictureEarly) {
  Bytes stretch = {0, 255};  // 255 pixels as they stand, and a pad byte
  stretch.resize(2 + 256, 7);
  const struct {
    const char* what;
    int width, height, bits;
    Bytes tail;
  } bombs[] = {
      {"RLE8 runs of 255 on 1 x 1", 1, 1, 8, {255, 1}},
      {"RLE8 runs of 1 on 1 x 1", 1, 1, 8, {1, 1}},
      {"RLE8 stretches on 1 x 1", 1, 1, 8, stretch},
      {"RLE8 moves right on 1 x 1", 1, 1, 8, {0, 2, 255, 0}},
      {"RLE8 moves of nothing on 1 x 1", 1, 1, 8, {0, 2, 0, 0}},
      {"RLE8 runs of 255 on 64 x 64", 64, 64, 8, {255, 1}},
      {"RLE4 runs of 255 on 1 x 1", 1, 1, 4, {255, 0x12}},
  };
  for (const auto& bomb : bombs) {
    const Bytes head = fileOf({.width = bomb.width,
                               .height = bomb.height,
                               .bits = bomb.bits,
                               .compression = bomb.bits == 8 ? 1u : 2u,
                               .palette = {0, 1, 2}});
    CountingSource source(head, head.size() + 20'000'000, bomb.tail);
    TBitmap b;
    std::string problem;
    EXPECT_FALSE(decodeBitmap(source, b, problem)) << bomb.what;
    EXPECT_EQ(problem, "the bitmap's compressed pixel data goes on past the end of its picture") << bomb.what;
    EXPECT_FALSE(b.loaded()) << bomb.what;
    EXPECT_LE(source.bytesRead, 64u << 10) << bomb.what;
  }

  // The dearest data a picture can need is still read: every pixel of a
  // 3 x 2 picture skipped by a move of one, each row ended, then the end mark.
  Bytes moves;
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < 3; ++x) moves.insert(moves.end(), {0, 2, 1, 0});
    moves.insert(moves.end(), {0, static_cast<std::uint8_t>(row == 0 ? 0 : 1)});
  }
  TBitmap b;
  std::string problem;
  ASSERT_TRUE(
      decodeBmp(fileOf({.width = 3, .height = 2, .bits = 8, .compression = 1, .palette = {0x102030, 1}, .data = moves}),
                b, problem))
      << problem;
  EXPECT_EQ(b.pixels, std::vector<std::uint32_t>(6, 0xff102030u));
}

TEST(DecodeBitmap, LimitsThePixelsNotTheSides) {
  TBitmap b;
  std::string problem;
  // 10000 x 1 at 24 bits, pixel i of colour i: a row longer than the
  // reader's buffer, which pixels straddle.
  Bytes row;
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < 10000; ++i) {
    row.insert(row.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0});
    colours.push_back(i);
  }
  ASSERT_TRUE(decodeBmp(fileOf({.width = 10000, .height = 1, .bits = 24, .data = row}), b, problem)) << problem;
  EXPECT_EQ(b.width, 10000);
  EXPECT_EQ(b.pixels, opaque(colours));

  const std::string tooLarge =
      "the bitmap is too large: it has more than " + std::to_string(kMaxBitmapPixels) + " pixels";
  const struct {
    int width, height, bits;
    const char* problem;
  } claims[] = {
      {4096, 4096, 24, "the file is cut short in its pixel data"},  // as large as may be
      {4097, 4096, 24, tooLarge.c_str()},
      {8192, 8192, 1, tooLarge.c_str()},
      {1, -(1 << 30), 1, tooLarge.c_str()},
      {0x7fffffff, 0x7fffffff, 32, tooLarge.c_str()},
  };
  for (const auto& c : claims) {
    Bytes claim = fileOf({.width = 1,
                          .height = 1,
                          .bits = c.bits,
                          .palette = std::vector<std::uint32_t>(c.bits == 1 ? 2 : 0),
                          .data = {0, 0, 0, 0}});
    put(claim, 18, static_cast<std::uint32_t>(c.width), 4);
    put(claim, 22, static_cast<std::uint32_t>(c.height), 4);
    EXPECT_FALSE(decodeBmp(claim, b, problem)) << c.width << " x " << c.height;
    EXPECT_EQ(problem, c.problem) << c.width << " x " << c.height;
  }
}

// Start-up in a folder of our making, reading the pictures from files.
class StartUp : public ::testing::Test {
 protected:
  StartUp()
      : dir_(fs::temp_directory_path() /
             ("velmaro-startup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~StartUp() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }

  class FileWindow final : public NullWindow {
   public:
    bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) override {
      return readBmpFile(file, into, problem);
    }
    void draw(const TBitmap&, int, int) override { ++draws; }
    void showError(std::string_view message) override { errors.emplace_back(message); }
    std::vector<std::string> errors;
    int draws = 0;
  };

  fs::path dir_, previous_;
};

TEST_F(StartUp, LoadsAllFourPictures) {
  for (const char* name : {"tic2.bmp", "tic3.bmp", "tic4.bmp", "tic5.bmp"}) writeFile(name, twoByTwo());
  FileWindow window;
  ScriptedRandom chance;
  TForm1 form(window, chance);
  form.FormCreate();
  EXPECT_TRUE(window.errors.empty());
  EXPECT_TRUE(form.bmpboard.loaded() && form.bmpcross.loaded() && form.bmpnought.loaded() && form.bmpempty.loaded());
}

// One box a start, for the first picture that fails: it says how many
// pictures after it were not read.
TEST_F(StartUp, TheBoxNamesTheFirstMissingPictureAndSaysTheOthersMayFailToo) {
  const struct {
    int present;  // how many of the four pictures there are, in their order
    const char* message;
  } cases[] = {
      {0,
       "Cannot load the picture \"tic2.bmp\": the file is missing. The 3 pictures after it were not read and may "
       "fail too."},
      {2,
       "Cannot load the picture \"tic4.bmp\": the file is missing. The picture after it was not read and may fail "
       "too."},
      {3, "Cannot load the picture \"tic5.bmp\": the file is missing"},
  };
  const char* const names[] = {"tic2.bmp", "tic3.bmp", "tic4.bmp", "tic5.bmp"};
  for (const auto& c : cases) {
    for (const char* name : names) fs::remove(name);
    for (int i = 0; i < c.present; ++i) writeFile(names[i], twoByTwo());
    FileWindow window;
    ScriptedRandom chance;
    TForm1 form(window, chance);
    form.FormCreate();
    EXPECT_EQ(window.errors, std::vector<std::string>{c.message}) << c.present << " pictures there";
  }
}

TEST_F(StartUp, AFailingPictureIsReportedAndTheRestSkippedYetTheGamePlays) {
  const struct {
    const char* what;
    void (*make)();  // puts the bad "tic3.bmp" in place
    const char* message;
  } cases[] = {
    {"missing", [] {}, "Cannot load the picture \"tic3.bmp\": the file is missing"},
    {"empty", [] { writeFile("tic3.bmp", {}); }, "Cannot load the picture \"tic3.bmp\": the file is empty"},
    {"folder", [] { fs::create_directory("tic3.bmp"); }, "Cannot load the picture \"tic3.bmp\": it is not a file"},
    {"20 bytes",
     [] {
       Bytes twenty = {'B', 'M'};
       twenty.resize(20, 0);
       writeFile("tic3.bmp", twenty);
     },
     "Cannot load the picture \"tic3.bmp\": the file is cut short in its header"},
    {"offset 0",
     [] {
       Bytes offsetZero = twoByTwo();
       put(offsetZero, 10, 0, 4);
       writeFile("tic3.bmp", offsetZero);
     },
     "Cannot load the picture \"tic3.bmp\": the pixel data begins inside the bitmap's header"},
#ifndef _WIN32  // Windows lets only administrators make symbolic links
    {"a link to nothing", [] { fs::create_symlink("gone.bmp", "tic3.bmp"); },
     "Cannot load the picture \"tic3.bmp\": the file is missing"},
    {"a loop of links",
     [] {
       fs::create_symlink("tic3.bmp", "loop.bmp");
       fs::create_symlink("loop.bmp", "tic3.bmp");
     },
     "Cannot load the picture \"tic3.bmp\": its name leads round a loop of symbolic links"},
#endif
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)  // the system's own pipes, devices and /proc
    {"a pipe", [] { ASSERT_EQ(mkfifo("tic3.bmp", 0600), 0); },
     "Cannot load the picture \"tic3.bmp\": it is a pipe, not a file"},
    {"a device", [] { fs::create_symlink("/dev/null", "tic3.bmp"); },
     "Cannot load the picture \"tic3.bmp\": it is a device, not a file"},
    {"the game's own memory, which gives its size as 0 and cannot be read from its start",
     [] { fs::create_symlink("/proc/self/mem", "tic3.bmp"); },
     "Cannot load the picture \"tic3.bmp\": the file cannot be read"},
    {"a file of the system that gives its size as 0", [] { fs::create_symlink("/proc/self/status", "tic3.bmp"); },
     "Cannot load the picture \"tic3.bmp\": the file gives its size as 0, yet it is not empty"},
#endif
  };
  for (const auto& c : cases) {
    for (const char* name : {"tic3.bmp", "loop.bmp"}) fs::remove_all(name);
    for (const char* name : {"tic2.bmp", "tic4.bmp", "tic5.bmp"}) writeFile(name, twoByTwo());
    c.make();

    FileWindow window;
    ScriptedRandom chance;
    TForm1 form(window, chance);
    form.mode = 7;  // shows whether the start-up reached its last step
    form.FormCreate();
    ASSERT_EQ(window.errors, std::vector<std::string>{std::string(c.message) +
                                                      ". The 2 pictures after it were not read and may fail too."})
        << c.what;
    EXPECT_TRUE(form.bmpboard.loaded());
    EXPECT_FALSE(form.bmpnought.loaded() || form.bmpempty.loaded()) << "pictures after the failing one stay unloaded";
    EXPECT_EQ(form.mode, 7);

    // The game still plays; the pictures that did not load draw nothing.
    form.Button1Click();
    chance.add(0.1);
    form.Button3Click();
    EXPECT_EQ(form.mode, 1);
    EXPECT_EQ(form.board[5], kNought);
    EXPECT_EQ(window.draws, 1) << "only the background is drawn";
  }
}

}  // namespace
}  // namespace velmaro

// Reading the picture files, and what the start-up does when one is bad.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/bitmap_file.h"
#include "app/main_window.h"
#include "replay/replay.h"

namespace velmaro {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void put(Bytes& b, std::size_t at, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

// A bitmap file: header, `palette` (BGRA entries) and rows as given.
Bytes bmp(int w, int h, int bits, const Bytes& rows, const std::vector<std::uint32_t>& palette = {}) {
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
  Bytes b(offset, 0);
  b[0] = 'B';
  b[1] = 'M';
  put(b, 2, offset + static_cast<std::uint32_t>(rows.size()), 4);
  put(b, 10, offset, 4);
  put(b, 14, 40, 4);
  put(b, 18, static_cast<std::uint32_t>(w), 4);
  put(b, 22, static_cast<std::uint32_t>(h), 4);
  put(b, 26, 1, 2);
  put(b, 28, static_cast<std::uint32_t>(bits), 2);
  put(b, 46, static_cast<std::uint32_t>(palette.size()), 4);
  for (std::size_t i = 0; i < palette.size(); ++i) put(b, 54 + 4 * i, palette[i], 4);
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

// 2 x 2, 24 bits: bottom row blue, green; top row red, white (rows padded to 8 bytes).
Bytes twoByTwo() {
  return bmp(2, 2, 24, {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 255, 255, 255, 0, 0});
}

TEST(DecodeBmp, ReadsTwentyFourBitRowsBottomUp) {
  TBitmap b;
  std::string problem;
  ASSERT_TRUE(decodeBmp(twoByTwo(), b, problem)) << problem;
  EXPECT_EQ(b.width, 2);
  EXPECT_EQ(b.height, 2);
  EXPECT_EQ(b.pixels, (std::vector<std::uint32_t>{0xffff0000, 0xffffffff, 0xff0000ff, 0xff00ff00}));
}

TEST(DecodeBmp, ReadsTopDownAndPalettedBitmaps) {
  TBitmap b;
  std::string problem;
  // 8 bits, height -2 (top row first), palette: 0 black, 1 red.
  Bytes top = bmp(1, 0, 8, {1, 0, 0, 0, 0, 0, 0, 0}, {0x000000, 0xff0000});
  put(top, 22, static_cast<std::uint32_t>(-2), 4);
  ASSERT_TRUE(decodeBmp(top, b, problem)) << problem;
  EXPECT_EQ(b.pixels, (std::vector<std::uint32_t>{0xffff0000, 0xff000000}));
  // 1 bit, 3 x 1: pixels 1, 0, 1.
  ASSERT_TRUE(decodeBmp(bmp(3, 1, 1, {0xa0, 0, 0, 0}, {0x000000, 0xffffff}), b, problem)) << problem;
  EXPECT_EQ(b.pixels, (std::vector<std::uint32_t>{0xffffffff, 0xff000000, 0xffffffff}));
}

TEST(DecodeBmp, RefusesWhatIsNotASoundBitmap) {
  const Bytes good = twoByTwo();
  Bytes cut(good.begin(), good.end() - 1);
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  png.resize(64, 0);
  const std::string text = "tic-tac-toe board, drawn in words rather than pixels\n";
  Bytes huge = good;
  put(huge, 18, 100000, 4);
  Bytes negativeWidth = good;
  put(negativeWidth, 18, static_cast<std::uint32_t>(-2), 4);
  Bytes wideAndShort = good;
  put(wideAndShort, 18, 8000, 4);  // a plausible size the file does not hold
  Bytes rle = good;
  put(rle, 30, 1, 4);
  Bytes offsetBeyond = good;
  put(offsetBeyond, 10, 0xfffffff0u, 4);
  Bytes paletteTooLong = bmp(1, 1, 8, {0, 0, 0, 0}, {0});
  put(paletteTooLong, 46, 100000, 4);

  const struct {
    const char* what;
    Bytes bytes;
    const char* problem;
  } cases[] = {
      {"empty", {}, "the file is empty"},
      {"cut short", cut, "the file is cut short"},
      {"a PNG", png, "the file is not a Windows bitmap"},
      {"text", Bytes(text.begin(), text.end()), "the file is not a Windows bitmap"},
      {"absurd width", huge, "the bitmap claims an impossible size"},
      {"negative width", negativeWidth, "the bitmap claims an impossible size"},
      {"size beyond the data", wideAndShort, "the file is cut short"},
      {"compressed", rle, "the bitmap is compressed, which is not supported"},
      {"data offset past the end", offsetBeyond, "the file is cut short"},
      {"colour table too long", paletteTooLong, "the bitmap's colour table is damaged"},
  };
  for (const auto& c : cases) {
    TBitmap b;
    std::string problem;
    EXPECT_FALSE(decodeBmp(c.bytes, b, problem)) << c.what;
    EXPECT_EQ(problem, c.problem) << c.what;
    EXPECT_FALSE(b.loaded()) << c.what;
  }
}

// Start-up in a folder of our making, reading the pictures from files.
class StartUp : public ::testing::Test {
 protected:
  StartUp() : dir_(fs::temp_directory_path() / ("velmaro-startup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~StartUp() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void write(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  class FileWindow final : public WindowSystem {
   public:
    bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) override {
      return readBmpFile(file, into, problem);
    }
    void draw(const TBitmap&, int, int) override { ++draws; }
    void setLabel2(std::string_view) override {}
    void enableButton3(bool) override {}
    void showError(std::string_view message) override { errors.emplace_back(message); }
    void terminate() override {}
    std::vector<std::string> errors;
    int draws = 0;
  };

  fs::path dir_, previous_;
};

TEST_F(StartUp, LoadsAllFourPictures) {
  for (const char* name : {"tic2.bmp", "tic3.bmp", "tic4.bmp", "tic5.bmp"}) write(name, twoByTwo());
  FileWindow window;
  ScriptedRandom chance;
  TForm1 form(window, chance);
  form.FormCreate();
  EXPECT_TRUE(window.errors.empty());
  EXPECT_TRUE(form.bmpboard.loaded() && form.bmpcross.loaded() && form.bmpnought.loaded() && form.bmpempty.loaded());
}

TEST_F(StartUp, AFailingPictureIsReportedAndTheRestSkippedYetTheGamePlays) {
  const struct {
    const char* what;
    const char* message;
  } cases[] = {
      {"missing", "Cannot load the picture \"tic3.bmp\": the file is missing"},
      {"empty", "Cannot load the picture \"tic3.bmp\": the file is empty"},
      {"folder", "Cannot load the picture \"tic3.bmp\": it is not a file"},
  };
  for (const auto& c : cases) {
    fs::remove_all("tic3.bmp");
    write("tic2.bmp", twoByTwo());
    write("tic4.bmp", twoByTwo());
    write("tic5.bmp", twoByTwo());
    if (std::string(c.what) == "empty") write("tic3.bmp", {});
    if (std::string(c.what) == "folder") fs::create_directory("tic3.bmp");

    FileWindow window;
    ScriptedRandom chance;
    TForm1 form(window, chance);
    form.mode = 7;  // shows whether the start-up reached its last step
    form.FormCreate();
    ASSERT_EQ(window.errors, std::vector<std::string>{c.message}) << c.what;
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

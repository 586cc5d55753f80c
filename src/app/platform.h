#pragma once
// What the game needs of a window system and of chance. The desktop front end,
// the replay driver and the tests each supply their own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmaro {

// A picture read from a bitmap file: 32-bit pixels 0xffRRGGBB, top row first.
struct TBitmap {
  std::string name;  // the file it was read from
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool loaded() const { return width > 0 && height > 0; }
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Reads the bitmap file `file` (a bare name, from the working directory)
  // into `into`. On failure leaves `into` empty, describes the problem in
  // `problem` and returns false.
  virtual bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) = 0;
  // Draws `bitmap` opaque, at its own size, top-left corner at (x, y).
  virtual void draw(const TBitmap& bitmap, int x, int y) = 0;
  virtual void setLabel2(std::string_view text) = 0;
  virtual void enableButton3(bool enabled) = 0;
  // The standard error message box.
  virtual void showError(std::string_view message) = 0;
  // Ends the program at once.
  virtual void terminate() = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform real number in [0, 1).
  virtual double random() = 0;
  // Starts a fresh stream from the clock.
  virtual void randomize() = 0;
};

}  // namespace velmaro

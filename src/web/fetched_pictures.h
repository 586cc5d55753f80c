#pragma once
// The pictures as the page fetched them from its own folder: their bytes, or
// why they did not come. The window reads them from here as the desktop reads
// its files, so that a picture that came too late or too large is reported in
// the same error box as a missing or broken file. Beside the four it may
// fetch the pictures drawn for the screen's density, which are read the
// same way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "app/platform.h"
#include "kit/bitmap_file.h"

namespace velmaro {

// More bytes than any picture the reader accepts can need: four bytes a
// pixel, which the widest rows of every depth and the run-length codes stay
// within, and room for the largest headers, colour masks and colour table.
// The page refuses a longer answer while it arrives.
inline constexpr std::size_t kMaxPictureBytes = 4 * kMaxBitmapPixels + 4096;
// How long the page waits for a picture, from asking to its last byte.
inline constexpr int kPictureTimeLimitMs = 10000;

// Why the page gave a picture up. The numbers are page.js's.
// A damaged one came whole, but its bytes are not those its name gives.
enum class Refusal : int { none = 0, missing = 1, late = 2, tooLarge = 3, unreachable = 4, damaged = 5 };

class FetchedPictures {
 public:
  // The files the page fetches, in its order: the four of kPictureFiles
  // first, then any others.
  explicit FetchedPictures(std::vector<std::string> files = {kPictureFiles.begin(), kPictureFiles.end()});
  void setFiles(std::vector<std::string> files);
  const std::vector<std::string>& files() const { return files_; }

  // Where the page copies the `size` bytes of picture `index` (of files());
  // null for an index that is no picture's.
  std::uint8_t* room(int index, std::size_t size);
  // `timeLimitMs` is the limit the page kept, for the sentence of a late one.
  void refuse(int index, Refusal why, int timeLimitMs);

  // Decodes the picture fetched as `file`, as readBmpFile reads a file; it
  // may be read again (the dense board reads the four once more).
  bool load(TBitmap& into, const std::string& file, std::string& problem);

 private:
  struct Fetched {
    Refusal refusal = Refusal::missing;  // until the page says otherwise
    int timeLimitMs = kPictureTimeLimitMs;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::string> files_;
  std::vector<Fetched> pictures_;
};

}  // namespace velmaro

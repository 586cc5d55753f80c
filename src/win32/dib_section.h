#pragma once
// The memory the canvas lives in: a 32-bit top-down DIB section as large as
// the canvas, selected into a memory device context, so that the pixels the
// game draws are shown with one BitBlt and never copied on the way.

#include <windows.h>

#include <cstdint>

namespace velmaro {

class DibSection {
 public:
  DibSection(int width, int height);
  ~DibSection();
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;

  std::uint32_t* pixels() const { return pixels_; }
  // Copies the part `part` of the picture to the same place of `target`;
  // what lies outside the picture is left alone.
  void show(HDC target, const RECT& part) const;

 private:
  int width_, height_;
  std::uint32_t* pixels_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace velmaro

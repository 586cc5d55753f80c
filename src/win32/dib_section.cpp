#include "win32/dib_section.h"

#include <stdexcept>

namespace velmaro {

DibSection::DibSection(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first, as the canvas keeps it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;  // 0x00RRGGBB in memory order B, G, R, unused
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  if (!bitmap_ || !dc_) throw std::runtime_error("Windows has no memory for the window's picture");
  pixels_ = static_cast<std::uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
}

DibSection::~DibSection() {
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

void DibSection::show(HDC target, const RECT& part) const {
  const RECT picture{0, 0, width_, height_};
  RECT shown;
  if (!IntersectRect(&shown, &part, &picture)) return;
  BitBlt(target, shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top, dc_, shown.left, shown.top,
         SRCCOPY);
}

}  // namespace velmaro

#include "kit/scaled_canvas.h"

#include <algorithm>
#include <cmath>

#include "kit/canvas.h"
#include "kit/screen_scale.h"

namespace velmaro {

ScaledCanvas::ScaledCanvas(double scale, Reader read)
    : scale_(scale),
      factor_(factorFor(scale)),
      read_(std::move(read)),
      canvas_(deviceEdge(layout::kClientWidth, scale), deviceEdge(layout::kClientHeight, scale)) {}

int ScaledCanvas::factorFor(double scale) {
  return std::clamp(static_cast<int>(std::ceil(scale - kSameScale)), 1, kDensestPictures);
}

namespace {

// Which of the game's pictures `file` is; -1 for none.
int pictureIndex(std::string_view file) {
  for (std::size_t i = 0; i < kPictureFiles.size(); ++i)
    if (file == kPictureFiles[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

void ScaledCanvas::pictureRead(const std::string& file, PictureSize size) {
  const int i = pictureIndex(file);
  if (i < 0 || settled_) return;
  read_sizes_[i] = size;
  std::string problem;
  if (factor_ > 1 && !read_(dense_[i], densePictureName(file, factor_), problem)) dense_[i] = TBitmap{};
}

// The pictures drawn for this density are used only all together, and only
// each exactly its factor times the size of its picture as read; otherwise
// the pictures themselves are scaled.
bool ScaledCanvas::usesDensePictures() {
  if (!settled_) {
    settled_ = true;
    denseFits_ = factor_ > 1 && denseSetFits(read_sizes_, dense_, factor_);
    if (!denseFits_) dense_ = {};
  }
  return denseFits_;
}

std::size_t ScaledCanvas::keptPixels() const {
  std::size_t kept = static_cast<std::size_t>(canvas_.heldRows()) * canvas_.width();
  for (const TBitmap& d : dense_) kept += d.pixels.size();
  for (const auto& [file, picture] : shown_) kept += picture.pixels.size();
  return kept;
}

// The picture drawn for this density where it is the one of the game's that
// was read, else the picture itself scaled; each only as far as the canvas
// can show it.
const TBitmap& ScaledCanvas::shown(const TBitmap& picture) {
  auto found = shown_.find(picture.name);
  if (found != shown_.end()) return found->second;
  const int i = pictureIndex(picture.name);
  if (usesDensePictures() && i >= 0 && picture.width == read_sizes_[i].width &&
      picture.height == read_sizes_[i].height && dense_[i].loaded())
    return shown_[picture.name] = scaledPicture(std::move(dense_[i]), factor_, scale_, width(), height());
  return shown_[picture.name] = scaledPicture(picture, 1, scale_, width(), height());
}

layout::Rect ScaledCanvas::draw(const TBitmap& picture, int x, int y) {
  if (!picture.loaded()) return {0, 0, 0, 0};
  return canvas_.draw(shown(picture), deviceEdge(x, scale_), deviceEdge(y, scale_));
}

}  // namespace velmaro

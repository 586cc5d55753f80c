#include "kit/scaled_canvas.h"

#include <algorithm>
#include <cmath>

#include "kit/canvas.h"
#include "kit/dense_pictures.h"
#include "kit/screen_scale.h"

namespace velmaro {

ScaledCanvas::ScaledCanvas(double scale, Reader read)
    : scale_(scale),
      factor_(factorFor(scale)),
      read_(std::move(read)),
      width_(deviceEdge(layout::kClientWidth, scale)),
      height_(deviceEdge(layout::kClientHeight, scale)),
      pixels_(static_cast<std::size_t>(width_) * height_, backgroundPixel()) {}

int ScaledCanvas::factorFor(double scale) {
  return std::clamp(static_cast<int>(std::ceil(scale - kSameScale)), 1, kDensestPictures);
}

// The set is read once, on the first picture drawn: the four pictures and
// the same drawn for this density, which are used only all together and
// only each exactly its factor times its picture's size. One that is missing
// or broken is no error: the pictures themselves are scaled instead.
void ScaledCanvas::readDenseSet() {
  denseRead_ = true;
  if (factor_ == 1) return;
  std::string problem;
  for (std::size_t i = 0; i < kPictureFiles.size(); ++i) {
    const std::string file(kPictureFiles[i]);
    if (!read_(pictures_[i], file, problem) || !read_(dense_[i], densePictureName(file, factor_), problem)) return;
  }
  denseFits_ = denseSetFits(pictures_, dense_, factor_);
}

bool ScaledCanvas::usesDensePictures() {
  if (!denseRead_) readDenseSet();
  return denseFits_;
}

const TBitmap& ScaledCanvas::shown(const TBitmap& picture) {
  auto found = shown_.find(picture.name);
  if (found != shown_.end()) return found->second;
  // The picture drawn for this density where it is the one of the set that
  // was read, else the picture itself scaled.
  if (usesDensePictures())
    for (std::size_t i = 0; i < kPictureFiles.size(); ++i)
      if (picture.name == kPictureFiles[i] && picture.width == pictures_[i].width &&
          picture.height == pictures_[i].height && picture.pixels == pictures_[i].pixels)
        return shown_[picture.name] = scaledPicture(dense_[i], factor_, scale_);
  return shown_[picture.name] = scaledPicture(picture, 1, scale_);
}

layout::Rect ScaledCanvas::draw(const TBitmap& picture, int x, int y) {
  if (!picture.loaded()) return {0, 0, 0, 0};
  return drawOpaque(pixels_.data(), width_, height_, shown(picture), deviceEdge(x, scale_), deviceEdge(y, scale_));
}

}  // namespace velmaro

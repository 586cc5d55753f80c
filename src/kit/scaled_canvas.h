#pragma once
// The canvas as a screen `scale` times as dense as the layout shows it (see
// kit/screen_scale.h): each picture the game draws is drawn again at its
// place on the device pixels, from the pictures drawn for dense screens
// where a whole set of them fits (kit/dense_pictures.h), and otherwise
// from the picture itself, scaled sharply. A front end on a dense screen
// shows this canvas pixel for pixel in place of the layout-sized one.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "app/platform.h"
#include "kit/canvas.h"
#include "kit/dense_pictures.h"
#include "kit/layout.h"

namespace velmaro {

class ScaledCanvas {
 public:
  // Reads a picture file, as the front end reads the game's pictures.
  using Reader = std::function<bool(TBitmap& into, const std::string& file, std::string& problem)>;

  // The pictures drawn for dense screens are read with `read`.
  ScaledCanvas(double scale, Reader read);

  // The density of the pictures read for `scale`: the next whole factor,
  // at most the densest drawn; 1 where none are read.
  static int factorFor(double scale);

  // The game has read `file`, one of its pictures, at `size`: the same drawn
  // for this density is read beside it (once; one that is missing or broken
  // is no error).
  void pictureRead(const std::string& file, PictureSize size);

  double scale() const { return scale_; }
  int width() const { return canvas_.width(); }
  int height() const { return canvas_.height(); }
  std::uint32_t pixel(int x, int y) const { return canvas_.pixel(x, y); }
  // Its pixels, held only for the rows drawn on (see HeldRows).
  const HeldRows& rows() const { return canvas_; }
  // Whether the pictures drawn for this density are used: a whole set of
  // them fits the pictures the game read. Settled on the first picture drawn.
  bool usesDensePictures();
  // The pixels this canvas keeps, its own and its pictures' as shown.
  std::size_t keptPixels() const;

  // Draws `picture`, read from its file `picture.name`, with its top-left
  // corner at layout pixel (x, y). Returns the device pixels drawn on.
  layout::Rect draw(const TBitmap& picture, int x, int y);

 private:
  const TBitmap& shown(const TBitmap& picture);

  double scale_;
  int factor_;  // the density of the pictures read for this scale
  Reader read_;
  HeldRows canvas_;
  std::array<PictureSize, kPictureFiles.size()> read_sizes_{};  // the game's pictures as read
  std::array<TBitmap, kPictureFiles.size()> dense_;             // until each is shown
  bool settled_ = false;
  bool denseFits_ = false;
  std::map<std::string, TBitmap> shown_;  // by file, as drawn at this scale, at most the canvas's size
};

}  // namespace velmaro

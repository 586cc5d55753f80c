#pragma once
// The part of a window that every front end shares: the game's drawing
// kept on a canvas with the cells it shows, and the repaint rule. Where the
// pictures come from is the front end's (loadBitmap).
// What the game draws lands on the canvas at once and the front end is asked
// to show that part as drawn; a repaint the window system asks for runs
// `FormPaint` first, unless it only shows what the game drew itself.
// On a screen denser than the layout, the same drawing also lands on a
// canvas at the screen's density (setScale), which the front end shows in
// place of the layout-sized one.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "kit/canvas.h"
#include "kit/cell_view.h"
#include "kit/scaled_canvas.h"
#include "kit/screen_scale.h"

namespace velmaro {

class CanvasWindow : public WindowSystem {
 public:
  CanvasWindow() = default;
  explicit CanvasWindow(std::uint32_t* pixels) : canvas_(pixels) {}

  // The game's one door to its pictures: each is read with readPicture,
  // and on a dense screen the same drawn for its density beside it, so that
  // every file is read once.
  bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) final {
    if (!readPicture(into, file, problem)) return false;
    const PictureSize size{into.width, into.height};
    read_.push_back({file, size});
    if (scaled_) scaled_->pictureRead(file, size);
    return true;
  }

  void draw(const TBitmap& bitmap, int x, int y) final {
    const layout::Rect drawn = canvas_.draw(bitmap, x, y);
    const layout::Rect dense = scaled_ ? scaled_->draw(bitmap, x, y) : layout::Rect{0, 0, 0, 0};
    cells_.drawn(bitmap, x, y);
    if (repainting_ || drawn.width == 0) return;
    shownAsDrawn_ = true;
    showDrawn(drawn, dense);
  }

  // Called by the front end when it is about to show the canvas: on a
  // repaint the window system asked for, the game repaints the canvas from
  // its state; after the game's own drawing, the canvas is shown as it is.
  void repaintCanvas(TForm1& form) {
    if (!shownAsDrawn_ || refill_) {
      repainting_ = true;
      form.FormPaint();
      cells_.forgetPlaced();  // a repaint places nothing
      repainting_ = false;
      refill_ = false;
    }
    shownAsDrawn_ = false;
  }

  // The screen shows `scale` device pixels a layout pixel each way: above 1,
  // every later drawing also lands on a canvas at that density, whose
  // pictures are read beside the game's, and the next repaint runs FormPaint
  // so that it shows the whole window; at 1 (or below) there is none. The
  // same scale again changes nothing.
  void setScale(double scale) {
    const bool dense = scale > 1 + kSameScale;
    if (dense == (scaled_ != nullptr) && (!dense || std::abs(scaled_->scale() - scale) < kSameScale)) return;
    scaled_.reset();
    if (dense) {
      scaled_ =
          std::make_unique<ScaledCanvas>(scale, [this](TBitmap& into, const std::string& file, std::string& problem) {
            return readPicture(into, file, problem);
          });
      for (const auto& [file, size] : read_) scaled_->pictureRead(file, size);
    }
    shownAsDrawn_ = false;
    refill_ = dense;
  }
  // The canvas at the screen's density; none at scale 1.
  const ScaledCanvas* scaledCanvas() const { return scaled_.get(); }

  const Canvas& canvas() const { return canvas_; }
  const CellView& cells() const { return cells_; }

 protected:
  // The cells that come to show a mark are noted afresh from here.
  void forgetPlaced() { cells_.forgetPlaced(); }
  // Asks the window system to show `part` of the canvas soon; `densePart`
  // is the same drawn on the canvas at the screen's density, in its own
  // pixels (empty at scale 1).
  virtual void showDrawn(const layout::Rect& part, const layout::Rect& densePart) = 0;
  // Reads a picture file, from wherever the front end has its files.
  virtual bool readPicture(TBitmap& into, const std::string& file, std::string& problem) = 0;

 private:
  Canvas canvas_;
  std::unique_ptr<ScaledCanvas> scaled_;  // the canvas at the screen's density, above scale 1
  CellView cells_;
  struct ReadPicture {
    std::string file;
    PictureSize size;
  };
  std::vector<ReadPicture> read_;  // the game's pictures, as read at the door
  bool refill_ = false;            // the scaled canvas is new: the next repaint fills it
  bool shownAsDrawn_ = false;      // the next repaint only shows what the game drew
  bool repainting_ = false;
};

}  // namespace velmaro

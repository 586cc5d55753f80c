#pragma once
// The part of a window that every front end shares: the pictures read from
// their files, the game's drawing kept on a canvas with the cells it shows,
// and the repaint rule.
// What the game draws lands on the canvas at once and the front end is asked
// to show that part as drawn; a repaint the window system asks for runs
// `FormPaint` first, unless it only shows what the game drew itself.

#include <string>

#include "app/main_window.h"
#include "kit/bitmap_file.h"
#include "kit/canvas.h"
#include "kit/cell_view.h"

namespace velmaro {

class CanvasWindow : public WindowSystem {
 public:
  CanvasWindow() = default;
  explicit CanvasWindow(std::uint32_t* pixels) : canvas_(pixels) {}

  bool loadBitmap(TBitmap& into, const std::string& file, std::string& problem) override {
    return readBmpFile(file, into, problem);
  }

  void draw(const TBitmap& bitmap, int x, int y) final {
    const layout::Rect drawn = canvas_.draw(bitmap, x, y);
    drewPicture(bitmap, x, y);
    cells_.drawn(bitmap, x, y);
    if (repainting_ || drawn.width == 0) return;
    shownAsDrawn_ = true;
    showDrawn(drawn);
  }

  // Called by the front end when it is about to show the canvas: on a
  // repaint the window system asked for, the game repaints the canvas from
  // its state; after the game's own drawing, the canvas is shown as it is.
  void repaintCanvas(TForm1& form) {
    if (!shownAsDrawn_) {
      repainting_ = true;
      form.FormPaint();
      repainting_ = false;
    }
    shownAsDrawn_ = false;
  }

  const Canvas& canvas() const { return canvas_; }
  const CellView& cells() const { return cells_; }

 protected:
  // Asks the window system to show `part` of the canvas soon.
  virtual void showDrawn(const layout::Rect& part) = 0;
  // `bitmap` was drawn on the canvas at (x, y), in a repaint too: a front
  // end that shows the board at another density draws it there as well.
  virtual void drewPicture(const TBitmap& /*bitmap*/, int /*x*/, int /*y*/) {}

 private:
  Canvas canvas_;
  CellView cells_;
  bool shownAsDrawn_ = false;  // the next repaint only shows what the game drew
  bool repainting_ = false;
};

}  // namespace velmaro

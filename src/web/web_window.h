#pragma once
// The browser window: takes over the window the page holds (written from
// the layout table when the page was built), hands the page's events to the
// kit's form host, and copies what the game drew on the kit's canvas to the
// page's canvas after each event: on a dense screen, the same drawn on
// device pixels. After each event it names the
// board's cells to screen readers and says a new result.

#include <cstdint>
#include <memory>
#include <string>

#include "kit/form_host.h"
#include "web/fetched_pictures.h"

namespace velmaro {

class GameWindow final : public FormHost {
 public:
  // The game draws its chances from `chance`, which outlives the window.
  explicit GameWindow(RandomSource& chance);

  // Takes over the page's window, hidden, and fetches the pictures; start()
  // follows once each has come or been given up, into pictures().
  void open();
  FetchedPictures& pictures() { return pictures_; }
  // Creates the form (it reads the pictures) and shows the first frame.
  void start();

  // The page asks for the whole window to be painted afresh.
  void repaint();
  // The page's events. `control` is a layout::ControlId, or -1 for the
  // window itself.
  void onClick(int control);
  void onPress(int x, int y);
  // A key while `control` has the focus, or the board (`onBoard`); `plain`
  // when no Ctrl, Alt or Meta is held, so that it may be a move. True when
  // the key was the game's or the board's, so the page does nothing more
  // with it.
  bool onKey(int control, std::uint16_t virtualKey, bool onBoard, bool plain);

  // WindowSystem
  void setLabel2(std::string_view text) override;

 protected:
  // CanvasWindow: the pictures are the files the page fetched.
  bool readPicture(TBitmap& into, const std::string& file, std::string& problem) override {
    return pictures_.load(into, file, problem);
  }
  // FormHost
  void enableButton(layout::ControlId button, bool enabled) override;
  void passFocus(layout::ControlId from, layout::ControlId to) override;
  void showErrorBox(std::string_view message) override;
  void endProgram() override;
  void quit(int) override {}  // a page is never started by a start-up probe
  void showDrawn(const layout::Rect& part, const layout::Rect& densePart) override;

 private:
  // Shows what the game drew during the event that just ran.
  void present();
  void showMark();
  // The event is done: the cells are named afresh where they changed, and a
  // result that appeared or changed is said with the marks of its turn.
  void settle();
  // Copies `part` of the canvas shown, in its own pixels, to the page.
  void copyToPage(const layout::Rect& part);

  FetchedPictures pictures_;
  layout::Rect drawn_{0, 0, 0, 0};         // the part drawn since the last copy
  layout::Rect drawnDense_{0, 0, 0, 0};    // the same on the canvas at the screen's density
  std::unique_ptr<std::uint32_t[]> rgba_;  // a strip of the page's bytes R, G, B, A
  std::size_t rgbaSize_ = 0;
  // Label2's text, and as it was when it was last said.
  std::string label2_, saidLabel2_;
  // The cells after the last event, and as they were last named: the page
  // comes with them named as the bare board (page_markup.cpp).
  std::string settled_ = std::string(9, '-'), named_ = std::string(9, '-');
};

}  // namespace velmaro

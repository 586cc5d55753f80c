#pragma once
// The browser window: takes over the window the page holds (written from
// the layout table when the page was built), hands the page's events to the
// kit's form host, and copies what the game drew on the kit's canvas to the
// page's canvas after each event: on a dense screen, the same drawn on
// device pixels. After each event it names the cells the event renamed to
// screen readers and says what the event came to, as the kit's answer has it.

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
  // A key while `control` has the focus, or the board (`onBoard`), with
  // the modifier keys `held` (kit/key_codes.h). True when the key was the
  // game's or the board's, so the page does nothing more with it.
  bool onKey(int control, std::uint16_t virtualKey, bool onBoard, unsigned held);

  // WindowSystem

 protected:
  // CanvasWindow: the pictures are the files the page fetched.
  bool readPicture(TBitmap& into, const std::string& file, std::string& problem) override {
    return pictures_.load(into, file, problem);
  }
  // FormHost
  void showLabel2(std::string_view text) override;
  void enableButton(layout::ControlId button, bool enabled) override;
  bool buttonHasFocus(layout::ControlId button) const override;
  void showErrorBox(std::string_view message) override;
  void endProgram() override;
  void quit(int) override {}  // a page is never started by a start-up probe

 private:
  // Shows and tells what an event came to.
  void apply(const EventAnswer& answer);
  void showMark();
  // Copies `part` of the canvas shown, in its own pixels, to the page.
  void copyToPage(const layout::Rect& part);

  FetchedPictures pictures_;
  std::unique_ptr<std::uint32_t[]> rgba_;  // a strip of the page's bytes R, G, B, A
  std::size_t rgbaSize_ = 0;
};

}  // namespace velmaro

// The browser's entry: fetches the pictures; the window is laid out, created
// and first shown once each has come or been given up. The window and its
// random source live for as long as the page does.

#include <emscripten.h>

#include "kit/seeded_random.h"
#include "web/game_window.h"

namespace {

velmaro::GameWindow& window() {
  static velmaro::SeededRandom chance;
  static velmaro::GameWindow window(chance);
  return window;
}

}  // namespace

// The page's events, called from page.js.
extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t* velmaro_picture_room(int index, int size) {
  return window().pictures().room(index, static_cast<std::size_t>(size));
}
EMSCRIPTEN_KEEPALIVE void velmaro_picture_refused(int index, int why, int timeLimitMs) {
  window().pictures().refuse(index, static_cast<velmaro::Refusal>(why), timeLimitMs);
}
// The program's start, once the runtime is up (velmaro.html calls it): a
// C++ main would end the runtime through an exception when it returns.
EMSCRIPTEN_KEEPALIVE void velmaro_open() { window().open(); }
EMSCRIPTEN_KEEPALIVE void velmaro_pictures_fetched() { window().start(); }
EMSCRIPTEN_KEEPALIVE void velmaro_on_repaint() { window().repaint(); }
EMSCRIPTEN_KEEPALIVE void velmaro_on_click(int control) { window().onClick(control); }
EMSCRIPTEN_KEEPALIVE void velmaro_on_press(int x, int y) { window().onPress(x, y); }
EMSCRIPTEN_KEEPALIVE int velmaro_on_key(int control, int virtualKey, int onBoard, int held) {
  return window().onKey(control, static_cast<std::uint16_t>(virtualKey), onBoard != 0, static_cast<unsigned>(held));
}
}

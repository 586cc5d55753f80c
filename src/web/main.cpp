// The browser's entry: lays out the page and fetches the pictures; the game
// starts once they are in. The window and its random source live for as long
// as the page does, so they are not main's locals.

#include <emscripten.h>

#include "kit/seeded_random.h"
#include "web/web_window.h"

namespace {

velmaro::GameWindow& window() {
  static velmaro::SeededRandom chance;
  static velmaro::GameWindow window(chance);
  return window;
}

}  // namespace

// The page's events, called from page.js.
extern "C" {

EMSCRIPTEN_KEEPALIVE void velmaro_pictures_fetched() { window().start(); }
EMSCRIPTEN_KEEPALIVE void velmaro_on_repaint() { window().repaint(); }
EMSCRIPTEN_KEEPALIVE void velmaro_on_click(int control) { window().onClick(control); }
EMSCRIPTEN_KEEPALIVE void velmaro_on_press(int x, int y) { window().onPress(x, y); }
EMSCRIPTEN_KEEPALIVE int velmaro_on_key(int control, int virtualKey, int onBoard, int plain) {
  return window().onKey(control, static_cast<std::uint16_t>(virtualKey), onBoard != 0, plain != 0);
}
}

int main() {
  window().open();
  return 0;
}

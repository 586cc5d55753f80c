#pragma once
// What the page does for the game: the JavaScript side of the browser front
// end (page.js). The window's elements are in the page as the build wrote
// them from the layout table (page_markup.h); the page hands the events back
// through the functions of main.cpp.

#include <cstdint>

extern "C" {

// The screen's device pixels to a CSS pixel.
double velmaro_page_ratio();
// Whether the browser's language is Russian.
int velmaro_page_speaks_russian();
// Opens the window the page holds, `width` x `height` pixels, with the
// canvas behind the controls backed by `backingWidth` x `backingHeight`
// device pixels. It stays hidden until the first frame, and is made smaller
// where the page's viewport is.
void velmaro_page_open(int width, int height, int backingWidth, int backingHeight);
// Takes the control of the layout's `id` by its designer's name; a button
// passes on its clicks.
void velmaro_page_add_control(int id, const char* name, int isButton);
// Makes the canvas the board for the keyboard and screen readers: its stop
// of the focus after the buttons, and the mark over the marked cell shown
// while it has the focus.
void velmaro_page_add_board();
// Puts the mark over cell k at its place in the window.
void velmaro_page_mark(int k, int x, int y, int width, int height);
void velmaro_page_set_text(int id, const char* text);
// A button's description, as its tooltip and to screen readers.
void velmaro_page_describe(int id, const char* description);
// Names cell k (1..9) to screen readers, or the board itself for k = 0.
void velmaro_page_name_cell(int k, const char* name);
// Says `text` to screen readers once the page is idle (a polite live region).
void velmaro_page_announce(const char* text);
void velmaro_page_enable(int id, int enabled);
// Whether the control `id` has the focus.
int velmaro_page_has_focus(int id);
// Gives the focus to the control `id`, or to the board for -1.
void velmaro_page_focus(int id);
// Fetches the `count` pictures named in `names` from the page's own folder,
// each within `timeLimitMs` and refused once it passes `maxBytes`; hands each
// one's bytes over through velmaro_picture_room, or why it did not come
// through velmaro_picture_refused (also where its bytes do not match the
// hash in its name), then calls velmaro_pictures_fetched (at
// once, when all of them are already in).
void velmaro_page_fetch(const char* const* names, int count, int maxBytes, int timeLimitMs);
// Copies `width` x `height` RGBA pixels to the canvas at device pixel
// (x, y); the first copy shows the window.
void velmaro_page_show(const std::uint8_t* rgba, int x, int y, int width, int height);
// A modal dialog the player must close.
void velmaro_page_show_error(const char* title, const char* message, const char* close);
// Takes the window off the page for good and offers to load it again.
void velmaro_page_end(const char* notice, const char* again);
}

#pragma once
// What the page does for the game: the JavaScript side of the browser front
// end (page.js). The controls are made from the layout table by the C++ side,
// which hands each one over here; the page hands the events back through the
// functions of main.cpp.

#include <cstdint>

extern "C" {

// The screen's device pixels to a CSS pixel.
double velmaro_page_ratio();
// Whether the browser's language is Russian.
int velmaro_page_speaks_russian();
// Opens the window: a box of `width` x `height` pixels in the background
// and text colours (CSS colours) and the font (a CSS font), with the
// caption as the page's title and the canvas behind the controls, backed by
// `backingWidth` x `backingHeight` device pixels. It stays hidden until the
// first frame, and is made smaller where the page's viewport is.
void velmaro_page_open(const char* caption, int width, int height, int backingWidth, int backingHeight,
                       const char* background, const char* textColour, const char* font);
// Adds a button or a label at its place; a width of 0 sizes it to its text.
// Buttons carry their place in the tab order, from 1.
void velmaro_page_add_control(int id, const char* name, int isButton, int x, int y, int width, int height,
                              const char* text, const char* font, int tabIndex);
// Makes the canvas the board's stop of the focus, at `tabIndex` after the
// buttons, with a mark of `thickness` pixels in `colour` (a CSS colour)
// shown over the marked cell while it has the focus.
void velmaro_page_add_board(int tabIndex, int thickness, const char* colour);
// Puts the mark over cell k at its place in the window.
void velmaro_page_mark(int k, int x, int y, int width, int height);
void velmaro_page_set_text(int id, const char* text);
// A button's description, as its tooltip and to screen readers.
void velmaro_page_describe(int id, const char* description);
// The board's nine cells as screen readers read them: their names for
// k = 1..9, each line one.
void velmaro_page_name_cells(const char* names);
// Says `text` to screen readers once the page is idle (a polite live region).
void velmaro_page_announce(const char* text);
void velmaro_page_enable(int id, int enabled);
// Gives the focus to the control `to` if the control `from` has it.
void velmaro_page_pass_focus(int from, int to);
// Fetches the `count` pictures named in `names` from the page's own folder,
// each within `timeLimitMs` and refused once it passes `maxBytes`; hands each
// one's bytes over through velmaro_picture_room, or why it did not come
// through velmaro_picture_refused, then calls velmaro_pictures_fetched (at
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

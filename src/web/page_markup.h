#pragma once
// The page's window as HTML, written from the layout table when the page is
// built (page_markup_main.cpp puts it into velmaro.html): the browser makes
// the window's elements as it reads the page, hidden, while the program is
// still on its way, and the program finds them by their ids (page.js).

#include <string>
#include <string_view>

#include "kit/layout.h"

namespace velmaro {

// What goes in the page's head: the window's caption as the page's title,
// and a viewport as wide as the window, so that a phone shows the window
// across its whole width without zooming.
std::string pageHead();

// The window's box, hidden until the first frame: the canvas, which screen
// readers read as the board (a grid of nine cells), the region that says
// results to them, the controls at their places, and the board's mark.
std::string windowMarkup();

// `text` as it stands in an HTML text or a quoted attribute.
std::string escapeHtml(std::string_view text);

// A colour and a font of the layout in CSS; a font carries the families
// the page may use where the window's own is missing.
std::string cssColour(layout::Rgb colour);
std::string cssFont(layout::Font font);

}  // namespace velmaro

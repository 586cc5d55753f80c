#include "web/page_markup.h"

#include "kit/board_focus.h"
#include "kit/button_descriptions.h"
#include "kit/cell_names.h"

namespace velmaro {
namespace {

std::string px(int value) { return std::to_string(value) + "px"; }

// Whether UTF-8 `text` has a letter of the Cyrillic block (U+0400 to
// U+04FF, led by the bytes D0 to D3): the captions are Russian on an
// English page, and a screen reader reads them so when they say so.
bool hasCyrillic(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(text[i + 1]);
    if (lead >= 0xd0 && lead <= 0xd3 && (next & 0xc0) == 0x80) return true;
  }
  return false;
}

std::string control(layout::ControlId id) {
  const layout::Control& c = layout::kControls[id];
  const bool button = c.kind == layout::Kind::button;
  std::string style = "position:absolute;left:" + px(c.place.x) + ";top:" + px(c.place.y) +
                      ";margin:0;font:" + cssFont(c.font) + ";white-space:pre;box-sizing:border-box";
  if (c.place.width > 0) style += ";width:" + px(c.place.width) + ";height:" + px(c.place.height) + ";overflow:hidden";
  if (button) style += ";padding:0";
  std::string html = button ? "<button type=\"button\"" : "<span";
  html += " id=\"" + escapeHtml(c.name) + "\"";
  if (hasCyrillic(c.text)) html += " lang=\"ru\"";
  if (button) {
    // What it does, in the page's English: the program puts the Russian in
    // its place for a browser that speaks Russian.
    const std::string description = escapeHtml(layout::buttonDescription(id, layout::Language::english));
    html += " tabindex=\"" + std::to_string(layout::tabIndexOf(id) + 1) + "\" title=\"" + description +
            "\" aria-description=\"" + description + "\"";
  }
  html += " style=\"" + escapeHtml(style) + "\">" + escapeHtml(c.text) + (button ? "</button>" : "</span>");
  return html;
}

// The canvas as the board: three rows of three cells, cell k in row
// (k - 1) % 3 + 1 and column (k - 1) / 3 + 1, named as they show: as the
// bare board here, and afresh by the program as the game draws them; it
// takes the focus after the buttons, and the mark shows where, so the
// browser draws no ring of its own round the whole window.
std::string canvas() {
  using namespace layout;
  const std::string style = "position:absolute;left:0;top:0;display:block;width:" + px(kClientWidth) +
                            ";height:" + px(kClientHeight) + ";outline:none";
  std::string html = "<canvas width=\"" + std::to_string(kClientWidth) + "\" height=\"" +
                     std::to_string(kClientHeight) + "\" tabindex=\"" + std::to_string(kTabOrder.size() + 1) +
                     "\" role=\"grid\" aria-label=\"" + escapeHtml(wordsIn(Language::english).board) + "\" style=\"" +
                     style + "\">";
  for (int row = 1; row <= 3; ++row) {
    html += "<div role=\"row\">";
    for (int column = 1; column <= 3; ++column) {
      const int k = (column - 1) * 3 + row;
      html += "<div role=\"gridcell\" id=\"velmaro-cell" + std::to_string(k) + "\" aria-label=\"" +
              escapeHtml(cellName(k, '-')) + "\"></div>";
    }
    html += "</div>";
  }
  return html + "</canvas>";
}

}  // namespace

std::string escapeHtml(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string cssColour(layout::Rgb c) {
  return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

std::string cssFont(layout::Font font) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  css += std::to_string(font.pixels) + "px \"" + std::string(layout::kFontFamily) + "\"";
  for (std::string_view family : layout::kFontFallbacks) css += ", \"" + std::string(family) + "\"";
  return css + ", sans-serif";
}

std::string pageHead() {
  return "<title>" + escapeHtml(layout::kCaption) +
         "</title>\n<meta name=\"viewport\" content=\"width=" + std::to_string(layout::kClientWidth) + "\">";
}

std::string windowMarkup() {
  using namespace layout;
  // Laid out by the browser only once it is shown (page.js), when the
  // first frame is drawn.
  const std::string box = "position:relative;width:" + px(kClientWidth) + ";height:" + px(kClientHeight) +
                          ";margin:0 auto;overflow:hidden;background:" + cssColour(kBackground) +
                          ";color:" + cssColour(kText) + ";font:" + cssFont(kWindowFont) +
                          ";visibility:hidden;display:none;user-select:none;touch-action:manipulation";
  // An application, named by the caption: while the focus is inside it a
  // screen reader passes the keys on to the game, and the digits, Esc and
  // Tab keep their meaning with the focus on a button too.
  std::string html = "<div id=\"velmaro\" role=\"application\" aria-label=\"" + escapeHtml(kCaption) + "\" style=\"" +
                     escapeHtml(box) + "\">\n" + canvas() + "\n";
  // Said to screen readers, and shown to no one.
  html +=
      "<div id=\"velmaro-said\" role=\"status\" aria-live=\"polite\" style=\"position:absolute;width:1px;"
      "height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap\"></div>\n";
  for (int id = 0; id < static_cast<int>(kControls.size()); ++id) html += control(static_cast<ControlId>(id)) + "\n";
  html += "<div id=\"velmaro-mark\" style=\"position:absolute;box-sizing:border-box;border:" + px(kMarkThickness) +
          " solid " + cssColour(kMarkColour) + ";pointer-events:none;visibility:hidden\"></div>\n";
  return html + "</div>";
}

}  // namespace velmaro

#include "web/web_window.h"

#include <algorithm>
#include <string>

#include "app/pictures.h"
#include "kit/layout.h"
#include "web/page.h"

namespace velmaro {
namespace {

constexpr std::string_view kHasEnded = " has ended.";
constexpr std::string_view kStartAgain = "Start again";
constexpr std::string_view kCloseError = "OK";

std::string cssColour(layout::Rgb c) {
  return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The CSS `font` shorthand of a font of the layout, with the families the
// page may use where the window's own is missing.
std::string cssFont(layout::Font font) {
  std::string css;
  if (font.italic) css += "italic ";
  if (font.bold) css += "bold ";
  css += std::to_string(font.pixels) + "px \"" + std::string(layout::kFontFamily) + "\"";
  for (std::string_view family : layout::kFontFallbacks) css += ", \"" + std::string(family) + "\"";
  return css + ", sans-serif";
}

layout::Rect unite(const layout::Rect& a, const layout::Rect& b) {
  if (a.width == 0) return b;
  const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

}  // namespace

GameWindow::GameWindow(RandomSource& chance) : FormHost(chance, StartupProbe(false)) {}

void GameWindow::open() {
  std::vector<std::string> files(kPictureFiles.begin(), kPictureFiles.end());
  std::vector<const char*> names;
  for (const std::string& file : files) names.push_back(file.c_str());
  velmaro_page_fetch(names.data(), static_cast<int>(names.size()), static_cast<int>(kMaxPictureBytes),
                     kPictureTimeLimitMs);
}

// The controls are laid out once the pictures are in, so that the window
// is made, created and first shown in one go.
void GameWindow::start() {
  using namespace layout;
  velmaro_page_open(std::string(kCaption).c_str(), kClientWidth, kClientHeight, cssColour(kBackground).c_str(),
                    cssColour(kText).c_str(), cssFont(kWindowFont).c_str());
  for (int id = 0; id < static_cast<int>(kControls.size()); ++id) {
    const Control& c = kControls[id];
    velmaro_page_add_control(id, std::string(c.name).c_str(), c.kind == Kind::button, c.place.x, c.place.y,
                             c.place.width, c.place.height, std::string(c.text).c_str(), cssFont(c.font).c_str(),
                             c.tabOrder + 1);
  }
  velmaro_page_add_board(static_cast<int>(kTabOrder.size()) + 1, kMarkThickness, cssColour(kMarkColour).c_str());
  showMark();
  createForm();
  repaint();  // the first show
}

void GameWindow::repaint() {
  if (!running()) return;
  drawn_ = {0, 0, 0, 0};
  paint();  // the form paints itself
  copyToPage({0, 0, Canvas::kWidth, Canvas::kHeight});
}

void GameWindow::onClick(int control) {
  if (control < 0 || control >= static_cast<int>(layout::kControls.size())) return;
  click(static_cast<layout::ControlId>(control));
  present();
}

void GameWindow::onPress(int x, int y) {
  press(x, y);
  present();
}

bool GameWindow::onKey(int control, std::uint16_t virtualKey, bool onBoard, bool plain) {
  const bool onControl = control >= 0 && control < static_cast<int>(layout::kControls.size());
  if (key(onControl ? std::optional(static_cast<layout::ControlId>(control)) : std::nullopt, virtualKey)) return true;
  if (!plain || !boardKey(onBoard, virtualKey)) return false;
  present();
  if (onBoard) showMark();
  return true;
}

void GameWindow::showMark() {
  const layout::Rect m = boardFocus().markPlace();
  velmaro_page_mark(m.x, m.y, m.width, m.height);
}

void GameWindow::setLabel2(std::string_view text) { velmaro_page_set_text(layout::kLabel2, std::string(text).c_str()); }

void GameWindow::enableButton(layout::ControlId button, bool enabled) { velmaro_page_enable(button, enabled); }

void GameWindow::passFocus(layout::ControlId from, layout::ControlId to) { velmaro_page_pass_focus(from, to); }

void GameWindow::showErrorBox(std::string_view message) {
  velmaro_page_show_error(std::string(layout::kApplicationTitle).c_str(), std::string(message).c_str(),
                          std::string(kCloseError).c_str());
}

void GameWindow::endProgram() {
  velmaro_page_end((std::string(layout::kCaption) + std::string(kHasEnded)).c_str(), std::string(kStartAgain).c_str());
}

void GameWindow::showDrawn(const layout::Rect& part) { drawn_ = unite(drawn_, part); }

void GameWindow::present() {
  if (!running() || drawn_.width == 0) return;
  paint();  // only shows what the game drew
  copyToPage(drawn_);
  drawn_ = {0, 0, 0, 0};
}

// The canvas's pixels 0xffRRGGBB as the page's bytes R, G, B, A: on the
// little-endian WebAssembly, the words 0xffBBGGRR.
void GameWindow::copyToPage(const layout::Rect& part) {
  rgba_.resize(static_cast<std::size_t>(part.width) * part.height);
  std::uint32_t* out = rgba_.data();
  for (int y = part.y; y < part.y + part.height; ++y) {
    const std::uint32_t* row = canvas().pixels() + y * Canvas::kWidth + part.x;
    for (int x = 0; x < part.width; ++x) {
      const std::uint32_t p = row[x];
      *out++ = (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
    }
  }
  velmaro_page_show(reinterpret_cast<const std::uint8_t*>(rgba_.data()), part.x, part.y, part.width, part.height);
}

}  // namespace velmaro

#include "web/game_window.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/pictures.h"
#include "kit/button_descriptions.h"
#include "kit/cell_names.h"
#include "kit/dense_pictures.h"
#include "kit/layout.h"
#include "web/page.h"
#include "web/page_bytes.h"

namespace velmaro {
namespace {

constexpr std::string_view kHasEnded = " has ended.";
constexpr std::string_view kStartAgain = "Start again";
constexpr std::string_view kCloseError = "OK";

// The most pixels copied to the page at once.
constexpr int kStripPixels = 16384;

}  // namespace

GameWindow::GameWindow(RandomSource& chance) : FormHost(chance, StartupProbe(false)) {}

// The page's window is taken over at once, while the pictures are on their
// way: it stays hidden until the first frame. On a dense screen the pictures
// drawn for its density are fetched too, after the four, within the same
// limits.
void GameWindow::open() {
  using namespace layout;
  const double ratio = velmaro_page_ratio();
  if (std::isfinite(ratio)) setScale(ratio);
  const ScaledCanvas* dense = scaledCanvas();
  velmaro_page_open(kClientWidth, kClientHeight, dense ? dense->width() : kClientWidth,
                    dense ? dense->height() : kClientHeight);
  // The page comes with the buttons described in English and the board
  // named in English as the bare board (page_markup.cpp).
  const bool russian = velmaro_page_speaks_russian();
  if (russian) setLanguage(Language::russian);
  for (int id = 0; id < static_cast<int>(kControls.size()); ++id) {
    const Control& c = kControls[id];
    velmaro_page_add_control(id, std::string(c.name).c_str(), c.kind == Kind::button);
    if (c.kind == Kind::button && russian)
      velmaro_page_describe(id, std::string(buttonDescription(static_cast<ControlId>(id), Language::russian)).c_str());
  }
  velmaro_page_add_board();
  if (russian) {
    velmaro_page_name_cell(0, std::string(wordsIn(Language::russian).board).c_str());
    for (int k = 1; k <= 9; ++k) velmaro_page_name_cell(k, cellName(cells(), k, Language::russian).c_str());
  }
  showMark();

  std::vector<std::string> files(kPictureFiles.begin(), kPictureFiles.end());
  if (const int factor = dense ? ScaledCanvas::factorFor(dense->scale()) : 1; factor > 1)
    for (std::string_view picture : kPictureFiles) files.push_back(densePictureName(picture, factor));
  pictures_.setFiles(files);
  std::vector<const char*> names;
  for (const std::string& file : files) names.push_back(file.c_str());
  velmaro_page_fetch(names.data(), static_cast<int>(names.size()), static_cast<int>(kMaxPictureBytes),
                     kPictureTimeLimitMs);
}

void GameWindow::start() {
  createForm();
  repaint();  // the first show
}

void GameWindow::repaint() {
  if (!running()) return;
  paint();  // the form paints itself
  const ScaledCanvas* dense = scaledCanvas();
  copyToPage(dense ? layout::Rect{0, 0, dense->width(), dense->height()}
                   : layout::Rect{0, 0, Canvas::kWidth, Canvas::kHeight});
}

void GameWindow::onClick(int control) {
  if (control < 0 || control >= static_cast<int>(layout::kControls.size())) return;
  apply(click(static_cast<layout::ControlId>(control)));
}

void GameWindow::onPress(int x, int y) { apply(press(x, y)); }

bool GameWindow::onKey(int control, std::uint16_t virtualKey, bool onBoard, unsigned held) {
  const bool onControl = control >= 0 && control < static_cast<int>(layout::kControls.size());
  std::optional<FocusStop> focus;
  if (onControl) focus = FocusStop::on(static_cast<layout::ControlId>(control));
  if (onBoard) focus = FocusStop::board();
  const EventAnswer answer = key(focus, virtualKey, held);
  apply(answer);
  return answer.taken;
}

void GameWindow::showMark() {
  const layout::Rect m = boardFocus().markPlace();
  velmaro_page_mark(boardFocus().cell(), m.x, m.y, m.width, m.height);
}

void GameWindow::showLabel2(std::string_view text) {
  velmaro_page_set_text(layout::kLabel2, std::string(text).c_str());
}

void GameWindow::enableButton(layout::ControlId button, bool enabled) { velmaro_page_enable(button, enabled); }

bool GameWindow::buttonHasFocus(layout::ControlId button) const { return velmaro_page_has_focus(button) != 0; }

void GameWindow::showErrorBox(std::string_view message) {
  velmaro_page_show_error(std::string(layout::kApplicationTitle).c_str(), std::string(message).c_str(),
                          std::string(kCloseError).c_str());
}

void GameWindow::endProgram() {
  velmaro_page_end((std::string(layout::kCaption) + std::string(kHasEnded)).c_str(), std::string(kStartAgain).c_str());
}

// What an event came to: what the game drew copied to the page, the mark
// where it moved, the focus where it goes, the renamed cells named afresh
// and what it says announced.
void GameWindow::apply(const EventAnswer& answer) {
  if (!running()) return;
  if (answer.drawn.width != 0) {
    paint();  // only shows what the game drew
    copyToPage(scaledCanvas() ? answer.drawnDense : answer.drawn);
  }
  if (answer.mark) showMark();
  if (answer.focus) velmaro_page_focus(answer.focus->isBoard() ? -1 : *answer.focus->button);
  for (int k : answer.renamed) velmaro_page_name_cell(k, cellName(cells(), k, language()).c_str());
  if (!answer.said.empty()) velmaro_page_announce(answer.said.c_str());
}

void GameWindow::copyToPage(const layout::Rect& part) {
  if (part.width <= 0 || part.height <= 0) return;
  const ScaledCanvas* dense = scaledCanvas();
  const HeldRows& shown = dense ? dense->rows() : canvas();
  // A few rows at a time through one small buffer: a whole canvas's worth
  // of new memory would cost more to touch for the first time than the
  // copying does.
  const int rows = std::clamp(kStripPixels / part.width, 1, part.height);
  const std::size_t size = static_cast<std::size_t>(part.width) * rows;
  if (size > rgbaSize_) {
    rgba_.reset(new std::uint32_t[size]);
    rgbaSize_ = size;
  }
  for (int top = 0; top < part.height; top += rows) {
    const int strip = std::min(rows, part.height - top);
    for (int y = 0; y < strip; ++y)
      toPageBytes(shown.row(part.y + top + y) + part.x, rgba_.get() + static_cast<std::size_t>(y) * part.width,
                  part.width);
    velmaro_page_show(reinterpret_cast<const std::uint8_t*>(rgba_.get()), part.x, part.y + top, part.width, strip);
  }
}

}  // namespace velmaro

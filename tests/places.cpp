#include "places.h"

#include <string_view>
#include <type_traits>

#include "app/pictures.h"
#include "board/screen_places.h"
#include "kit/board_focus.h"
#include "kit/layout.h"

namespace velmaro::testing {
namespace {

template <class... Values>
void item(std::string& text, std::string_view name, const Values&... values) {
  text += name;
  auto add = [&text](const auto& v) {
    text += ' ';
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(v)>>)
      text += std::to_string(v);
    else
      text += v;
  };
  (add(values), ...);
  text += '\n';
}

}  // namespace

std::string placesText() {
  using namespace layout;
  std::string text;
  item(text, "frame", kFrame.x, kFrame.y, kFrame.width, kFrame.height);
  item(text, "caption", kCaption);
  item(text, "title", kApplicationTitle);
  item(text, "background", int{kBackground.r}, int{kBackground.g}, int{kBackground.b});
  for (const Control& c : kControls) item(text, c.name, c.place.x, c.place.y, c.place.width, c.place.height);
  std::string order;
  for (ControlId id : kTabOrder) {
    if (!order.empty()) order += ' ';
    order += kControls[id].name;
  }
  item(text, "taborder", order);
  item(text, "board", kBoardX, kBoardY);
  for (int k = 1; k <= 9; ++k) item(text, "cell" + std::to_string(k), cellXOf(k), cellYOf(k));
  for (int k = 1; k <= 9; ++k) item(text, "press" + std::to_string(k), pressPointOf(k).x, pressPointOf(k).y);
  for (int k = 1; k <= 9; ++k) {
    const Rect m = markPlaceOf(k);
    item(text, "mark" + std::to_string(k), m.x, m.y, m.width, m.height);
  }
  item(text, "pictures", kBoardPicture, kCrossPicture, kNoughtPicture, kEmptyPicture);
  return text;
}

}  // namespace velmaro::testing

#pragma once
// The window as it is laid out on every platform: the frame, the controls
// with their places, texts, fonts and tab order, the colours, the titles and
// the pictures. Front ends, the picture drawer and the start-up probe read
// it from here; nothing else writes these numbers down.

#include <array>
#include <cstdint>
#include <string_view>

#include "app/pictures.h"
#include "kit/titles.h"

namespace velmaro::layout {

struct Rect {
  int x, y, width, height;
};

struct Rgb {
  std::uint8_t r, g, b;
};

struct Font {
  int pixels;  // character height
  bool bold;
  bool italic;
};

enum class Kind : std::uint8_t { button, label };

struct Control {
  std::string_view name;  // the designer's name
  Kind kind;
  Rect place;             // in the client area; a label that sizes itself to its text has width 0
  std::string_view text;  // UTF-8
  Font font;
};

inline constexpr std::string_view kFontFamily = "MS Sans Serif";
// Where the window's own font is missing, the first of these that is there.
inline constexpr std::array<std::string_view, 4> kFontFallbacks{"Microsoft Sans Serif", "Liberation Sans",
                                                                "DejaVu Sans", "Arial"};
inline constexpr std::string_view kCaption = VELMARO_CAPTION;
inline constexpr std::string_view kApplicationTitle = VELMARO_APPLICATION_TITLE;
inline constexpr std::string_view kCredit = "Velmaro \u00b7 \u00a9 2026 the Velmaro team";

inline constexpr Rect kFrame{340, 218, 340, 480};  // on the screen, frame included
inline constexpr Font kWindowFont{11, false, false};
inline constexpr Rgb kBackground{192, 220, 192};  // also behind the labels' text
inline constexpr Rgb kText{0, 0, 0};              // when the system's text colour is unreadable on it

// The client area the game draws into: as wide and as tall as the frame, so
// that whatever part of it the frame leaves visible is drawn.
inline constexpr int kClientWidth = kFrame.width;
inline constexpr int kClientHeight = kFrame.height;

inline constexpr Font kButtonFont{13, true, false};

enum ControlId : int { kButton1, kButton2, kButton3, kButton4, kLabel2, kLabel1 };

inline constexpr std::array<Control, 6> kControls{{
    {"Button1", Kind::button, {16, 16, 145, 33}, "Крестики-нолики", kButtonFont},
    {"Button2", Kind::button, {176, 16, 145, 33}, "Поддавки", kButtonFont},
    {"Button3", Kind::button, {208, 335, 113, 33}, "Пасс", kButtonFont},
    {"Button4", Kind::button, {16, 335, 177, 33}, "Крестики поддавки", kButtonFont},
    {"Label2", Kind::label, {109, 380, 0, 0}, "", {24, true, true}},
    {"Label1", Kind::label, {9, 419, 312, 16}, kCredit, kButtonFont},
}};

// The buttons in tab order; the board is the last stop of the focus, after them.
inline constexpr std::array<ControlId, 4> kTabOrder{kButton1, kButton2, kButton4, kButton3};

// A control's place in the tab order, from 0; -1 for one that takes no focus.
constexpr int tabIndexOf(ControlId id) {
  for (std::size_t i = 0; i < kTabOrder.size(); ++i)
    if (kTabOrder[i] == id) return static_cast<int>(i);
  return -1;
}

// The smallest rectangle round both; one of width 0 is none.
constexpr Rect united(const Rect& a, const Rect& b) {
  if (a.width == 0) return b;
  if (b.width == 0) return a;
  const int left = a.x < b.x ? a.x : b.x, top = a.y < b.y ? a.y : b.y;
  const int right = a.x + a.width > b.x + b.width ? a.x + a.width : b.x + b.width;
  const int bottom = a.y + a.height > b.y + b.height ? a.y + a.height : b.y + b.height;
  return {left, top, right - left, bottom - top};
}

}  // namespace velmaro::layout

#pragma once
// The form's handlers of each button, by the button's place in the layout
// table (layout::kButton1 .. layout::kButton4), for front ends that know a
// button by that place.

#include <cstdint>

#include "app/main_window.h"
#include "kit/layout.h"

namespace velmaro {

inline constexpr void (TForm1::*kButtonClick[])() = {&TForm1::Button1Click, &TForm1::Button2Click,
                                                     &TForm1::Button3Click, &TForm1::Button4Click};
inline constexpr void (TForm1::*kButtonKeyDown[])(std::uint16_t) = {&TForm1::Button1KeyDown, &TForm1::Button2KeyDown,
                                                                    &TForm1::Button3KeyDown, &TForm1::Button4KeyDown};

static_assert(layout::kButton1 == 0 && layout::kButton2 == 1 && layout::kButton3 == 2 && layout::kButton4 == 3);

}  // namespace velmaro

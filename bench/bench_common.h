#pragma once

#include "app/main_window.h"
#include "app/null_window.h"

namespace velmaro::bench {

using velmaro::NullWindow;

}  // namespace velmaro::bench

#pragma once

#include <QString>
#include <string_view>

namespace velmaro {

// A text of the game's own, which are UTF-8, as the toolkit holds texts.
inline QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace velmaro

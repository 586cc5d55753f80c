#pragma once
// The layout's texts are UTF-8; Windows takes UTF-16.

#include <string>
#include <string_view>

namespace velmaro {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace velmaro

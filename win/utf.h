#pragma once

#include <string>
#include <string_view>

// The calculator's texts are UTF-8; Windows' own are UTF-16.
std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view text);

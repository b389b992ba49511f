#pragma once

#include <string>
#include <string_view>

namespace toolkit::win32 {

// The stored captions are Windows Greek (code page 1253); the window system
// takes UTF-16.
std::wstring wideFromCp1253(std::string_view text);

// Messages built by the toolkit are UTF-8.
std::wstring wideFromUtf8(std::string_view text);

}  // namespace toolkit::win32

#pragma once

#include <string>
#include <string_view>

namespace toolkit::sdl {

// Text stored in the Windows Greek code page, as UTF-8 for SDL. A byte the
// code page leaves undefined becomes U+FFFD rather than ending the text.
std::string cp1253ToUtf8(std::string_view cp1253);

}  // namespace toolkit::sdl

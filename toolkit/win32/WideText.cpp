/*
 * Turns Windows Greek or UTF-8 bytes into UTF-16 through the platform's converter, which is called
 * twice: once to measure, once to fill.
 */
#include "toolkit/win32/WideText.h"

#include <windows.h>

namespace toolkit::win32 {

namespace {

constexpr UINT greekCodePage = 1253;

std::wstring widen(UINT codePage, std::string_view text)
{
    // The converter fails on a zero length, so empty text is answered here.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // With no buffer, the call returns the UTF-16 unit count; an explicit length means no
    // terminator is counted or written.
    const int wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

}  // namespace

std::wstring wideFromCp1253(std::string_view text)
{
    return widen(greekCodePage, text);
}

std::wstring wideFromUtf8(std::string_view text)
{
    return widen(CP_UTF8, text);
}

}  // namespace toolkit::win32

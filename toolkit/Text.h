#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

// A counted string of UTF-16 code units. Positions are 1-based and count
// code units, as every text operation of the program does.
using Text = std::u16string;

// Position of the first occurrence of sought at or after start (>= 1),
// or 0 when there is none or start lies beyond the end.
long inStr(long start, const Text& text, const Text& sought);

// At most length characters from start (>= 1) on; empty past the end.
Text mid(const Text& text, long start, long length);

// Removes U+0020 at both ends; tabs and other white space stay.
Text trim(const Text& text);

long len(const Text& text);

// A field that always holds exactly Width characters: stored text is
// left-aligned, cut at Width and padded with spaces.
template <std::size_t Width>
class FixedText {
public:
    FixedText() { chars_.fill(u' '); }

    void set(const Text& text)
    {
        std::size_t i = 0;
        for (; i < Width && i < text.size(); ++i)
            chars_[i] = text[i];
        for (; i < Width; ++i)
            chars_[i] = u' ';
    }

    FixedText& operator=(const Text& text)
    {
        set(text);
        return *this;
    }

    Text text() const { return Text(chars_.begin(), chars_.end()); }
    static constexpr std::size_t width() { return Width; }

    friend bool operator==(const FixedText&, const FixedText&) = default;

private:
    std::array<char16_t, Width> chars_;
};

// Conversions at the program's edges (printing, tests). Invalid input is
// replaced by U+FFFD rather than rejected.
std::string toUtf8(std::u16string_view text);
Text fromUtf8(std::string_view text);

}  // namespace toolkit

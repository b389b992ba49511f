/*
 * Implements the 1-based text operations on UTF-16 code units and the UTF-8 conversions used at
 * the program's edges. Operations that build a new text go through makeText, so a failed
 * allocation surfaces as the toolkit's out-of-memory error. Positions are checked before any
 * indexing. The converters put U+FFFD in place of malformed input instead of failing.
 */
#include "toolkit/Text.h"

#include <new>

#include "toolkit/RuntimeError.h"

namespace toolkit {

namespace {

// Every operation that makes a new text reports a failed allocation as the
// toolkit's out-of-memory error, not as a C++ exception of its own.
template <class Make>
Text makeText(Make make)
{
    try {
        return make();
    } catch (const std::bad_alloc&) {
        // raiseError never returns, so control cannot fall off the end of this non-void function.
        raiseError(ErrorCode::OutOfMemory);
    }
}

}  // namespace

long inStr(long start, const Text& text, const Text& sought)
{
    if (start < 1)
        raiseError(ErrorCode::InvalidCall, "start position below 1");
    auto from = static_cast<std::size_t>(start - 1);
    // from may equal size: inStr(4, "abc", "") finds the empty text at index 3 and returns 4.
    if (from > text.size())
        return 0;
    auto found = text.find(sought, from);
    return found == Text::npos ? 0 : static_cast<long>(found) + 1;
}

Text mid(const Text& text, long start, long length)
{
    if (start < 1 || length < 0)
        raiseError(ErrorCode::InvalidCall, "substring outside the text");
    auto from = static_cast<std::size_t>(start - 1);
    // Unlike inStr, a start just past the end is also refused. substr clamps length to what
    // remains, so mid("abc", 2, 10) gives "bc".
    if (from >= text.size())
        return Text();
    return makeText([&] { return text.substr(from, static_cast<std::size_t>(length)); });
}

Text trim(const Text& text)
{
    auto first = text.find_first_not_of(u' ');
    if (first == Text::npos)
        return Text();
    // A non-space was found above, so last exists and is at or after first.
    auto last = text.find_last_not_of(u' ');
    return makeText([&] { return text.substr(first, last - first + 1); });
}

long len(const Text& text)
{
    return static_cast<long>(text.size());
}

std::string toUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // A surrogate half that does not form a valid pair is written as U+FFFD.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Text fromUtf8(std::string_view text)
{
    Text out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // extra is how many continuation bytes the lead byte announces. It is -1 for a
        // continuation byte or an invalid lead.
        int extra = byte < 0x80 ? 0 : (byte & 0xE0) == 0xC0 ? 1 : (byte & 0xF0) == 0xE0 ? 2 : (byte & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? byte : extra == 1 ? (byte & 0x1F) : extra == 2 ? (byte & 0x0F) : (byte & 0x07);
        // The sequence is invalid if its last announced byte would lie past the end of the input.
        bool valid = extra >= 0 && i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Above U+10FFFF there is no UTF-16 form: a surrogate pair worked
        // out from such a value would be garbage.
        if (!valid || c > 0x10FFFF) {
            out += u'\uFFFD';
            // Only the lead byte is consumed, so the bytes after it are read again as possible
            // leads.
            ++i;
            continue;
        }
        i += extra + 1;
        if (c >= 0x10000) {
            // For U+1F600, subtracting 0x10000 leaves 0xF600, giving a high unit of 0xD800 + 0x3D
            // and a low unit of 0xDC00 + 0x200.
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace toolkit

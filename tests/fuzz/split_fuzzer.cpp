// Feeds arbitrary lines to the split of country lines into records. The
// first byte chooses how the rest is read: an even byte as UTF-8, an odd
// one as raw UTF-16LE code units, lone surrogates and all. Lines end at
// "\n" and fill parseLines from element 1. A code unit 0x0001 followed by
// a count and a character expands to that many copies of the character, so
// that lines past position 32767 need no huge input (in UTF-8 a count up to
// 0xFFFF is one three-byte character).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "tables/WorldTables.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/Text.h"

using toolkit::ErrorCode;
using toolkit::Text;

namespace {

// Keeps each run small enough for thousands of runs a second.
constexpr std::size_t maxExpanded = 200000;

Text decode(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return Text();
    const std::uint8_t* rest = data + 1;
    std::size_t restSize = size - 1;
    if ((data[0] & 1) == 0)
        return toolkit::fromUtf8(std::string_view(reinterpret_cast<const char*>(rest), restSize));
    Text units;
    for (std::size_t i = 0; i + 1 < restSize; i += 2)
        units += static_cast<char16_t>(rest[i] | (rest[i + 1] << 8));
    return units;
}

Text expand(const Text& units)
{
    Text out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] == 0x0001 && i + 2 < units.size()) {
            std::size_t count = units[i + 1];
            if (out.size() + count > maxExpanded)
                count = maxExpanded - out.size();
            out.append(count, units[i + 2]);
            i += 2;
        } else if (out.size() < maxExpanded) {
            out += units[i];
        }
    }
    return out;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Text text = expand(decode(data, size));

    auto tables = std::make_unique<WorldTables>();
    long index = 1;
    std::size_t start = 0;
    while (start <= text.size() && index <= 1000) {
        std::size_t end = text.find(u'\n', start);
        if (end == Text::npos)
            end = text.size();
        tables->parseLines(index++) = text.substr(start, end - start);
        start = end + 1;
    }

    try {
        tables->SplitCountryLines();
    } catch (const toolkit::RuntimeError& error) {
        // The only errors the split may raise; any other is a fault.
        ErrorCode code = error.code();
        check(code == ErrorCode::Overflow || code == ErrorCode::SubscriptOutOfRange || code == ErrorCode::OutOfMemory);
        return 0;
    }

    // One record for each line that holds anything but spaces.
    long nonBlank = 0;
    for (long line = 1; line <= 611; ++line)
        nonBlank += tables->parseLines(line).find_first_not_of(u' ') != Text::npos;
    long made = long(tables->countryCount);
    check(made == nonBlank);
    check(tables->lineNo == 612);
    check(tables->recNo == tables->countryCount + 1);
    for (long rec = made + 1; rec <= 1000; ++rec)
        check(tables->countries(rec) == CountryRec());
    return 0;
}

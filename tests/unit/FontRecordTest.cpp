/*
 * Checks parseFontRecord against a form's stored font record. Well-formed records must give every
 * field, and the pixel height must be the point size at 96 dots per inch, rounded. Records that
 * are cut short, overrun their name, or carry a version other than 1 must raise InvalidCall. Each
 * variant is built by copying and patching Label2's bytes.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RuntimeErrors.h"
#include "toolkit/FontRecord.h"
#include "toolkit/RuntimeError.h"

using testing_support::errorOf;
using toolkit::ErrorCode;
using toolkit::FontRecord;
using toolkit::parseFontRecord;

namespace {

using Record = std::vector<std::uint8_t>;

// Label2's font: version 1, charset 161, no style, weight 700, 82500
// ten-thousandths of a point, the 5-byte name "Arial".
const Record label2Font = {0x01, 0xA1, 0x00, 0x00, 0xBC, 0x02, 0x44, 0x42, 0x01, 0x00, 0x05, 'A', 'r', 'i', 'a', 'l'};

// The record is taken by value, so the patch lands on a copy and label2Font stays intact for the
// cases after it.
Record withByte(Record record, std::size_t at, std::uint8_t value)
{
    record[at] = value;
    return record;
}

Record firstBytes(const Record& record, std::size_t count)
{
    // The count must not exceed the record's size. Label2's 16-byte record cut to 10 ends just
    // before the name-length byte at offset 10.
    return Record(record.begin(), record.begin() + static_cast<long>(count));
}

// A record of the given size in ten-thousandths of a point, otherwise
// Label2's.
Record ofSize(std::uint32_t size)
{
    Record record = label2Font;
    // The size is stored little-endian at offsets 6 to 9. 82500 is 0x00014244, which gives the
    // bytes 0x44, 0x42, 0x01, 0x00 seen in label2Font.
    for (int i = 0; i < 4; ++i)
        record[6 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    return record;
}

TEST(FontRecord, GoodRecordsGiveEveryField)
{
    struct Case {
        const char* name;
        Record bytes;
        int charset;
        bool italic;
        bool underline;
        bool strikethrough;
        int weight;
        long size;
        std::string faceName;
    };
    // Byte 3 carries the style bits: 0x02 italic, 0x04 underline, 0x08 strikethrough. The weight
    // is little-endian at offsets 4 and 5, so 0xBC, 0x02 is 700 and 0x90, 0x01 is 400.
    const Case cases[] = {
        {"Label2's font", label2Font, 161, false, false, false, 700, 82500, "Arial"},
        {"italic", withByte(label2Font, 3, 0x02), 161, true, false, false, 700, 82500, "Arial"},
        {"underline", withByte(label2Font, 3, 0x04), 161, false, true, false, 700, 82500, "Arial"},
        {"strikethrough", withByte(label2Font, 3, 0x08), 161, false, false, true, 700, 82500, "Arial"},
        {"all styles", withByte(label2Font, 3, 0x0E), 161, true, true, true, 700, 82500, "Arial"},
        {"regular weight, western", {0x01, 0x00, 0x00, 0x00, 0x90, 0x01, 0x44, 0x42, 0x01, 0x00, 0x03, 'T', 'a', 'h'},
         0, false, false, false, 400, 82500, "Tah"},
        {"size above 16 bits", ofSize(0x00123456), 161, false, false, false, 700, 0x123456, "Arial"},
        {"empty name", {0x01, 0xA1, 0x00, 0x00, 0xBC, 0x02, 0x44, 0x42, 0x01, 0x00, 0x00}, 161, false, false, false, 700,
         82500, ""},
        {"trailing bytes ignored", [] { Record r = label2Font; r.push_back(0x55); return r; }(), 161, false, false,
         false, 700, 82500, "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontRecord font = parseFontRecord(c.bytes);
        EXPECT_EQ(font.charset, c.charset);
        EXPECT_EQ(font.italic, c.italic);
        EXPECT_EQ(font.underline, c.underline);
        EXPECT_EQ(font.strikethrough, c.strikethrough);
        EXPECT_EQ(font.weight, c.weight);
        EXPECT_EQ(font.sizeTenThousandths, c.size);
        EXPECT_EQ(font.faceName, c.faceName);
    }
}

TEST(FontRecord, PixelHeightIsThePointSizeAt96DotsPerInchRounded)
{
    struct Case {
        std::uint32_t size;
        int pixels;
    };
    // 8.25 pt is 11 px exactly; 8 pt (10.67) and 9.75 pt (13) round to the
    // nearest pixel, 10 pt (13.33) down and 7.5 pt (10) stays.
    const Case cases[] = {{82500, 11}, {80000, 11}, {97500, 13}, {100000, 13}, {75000, 10}, {120000, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // ofSize keeps every other field of Label2's font, so only the size bytes differ between
        // cases. For example, 120000 is 12 pt, and 12 times 96/72 is 16 pixels.
        EXPECT_EQ(parseFontRecord(ofSize(c.size)).pixelHeight(), c.pixels);
    }
}

TEST(FontRecord, MalformedRecordsRaiseAFailedCall)
{
    struct Case {
        const char* name;
        Record bytes;
    };
    // Offset 10 holds the name length, so a record needs 11 bytes plus that length. Setting it to
    // 6 asks for one byte more than the five present, and cutting at 15 leaves only four.
    const Case cases[] = {
        {"empty", {}},
        {"only the version", {0x01}},
        {"cut before the name length", firstBytes(label2Font, 10)},
        {"cut inside the name", firstBytes(label2Font, 15)},
        {"name length past the end", withByte(label2Font, 10, 6)},
        {"version 0", withByte(label2Font, 0, 0x00)},
        {"version 2", withByte(label2Font, 0, 0x02)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf([&] { parseFontRecord(c.bytes); }), ErrorCode::InvalidCall);
    }
}

}  // namespace

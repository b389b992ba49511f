/*
 * Checks that readJpegSize takes the frame size from the bundled background and from fakeJpeg's
 * minimal files, and that files with a broken segment structure or frame fail with InvalidPicture.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "assets/Assets.h"
#include "support/RuntimeErrors.h"
#include "support/SyntheticForms.h"
#include "toolkit/JpegInfo.h"
#include "toolkit/RuntimeError.h"

using testing_support::errorOf;
using testing_support::fakeJpeg;
using toolkit::readJpegSize;

TEST(JpegInfo, ReadsTheFrameSizeOfRealAndMinimalFiles)
{
    toolkit::JpegSize background = readJpegSize(assets::background());
    EXPECT_EQ(background.width, 1024);
    EXPECT_EQ(background.height, 768);
    std::vector<std::uint8_t> minimal = fakeJpeg(829, 610);
    toolkit::JpegSize size = readJpegSize(minimal);
    EXPECT_EQ(size.width, 829);
    EXPECT_EQ(size.height, 610);
}

TEST(JpegInfo, MalformedFilesRaiseInvalidPicture)
{
    const std::vector<std::uint8_t> good = fakeJpeg(10, 20);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each segment length counts its own two bytes, so 0x4000 runs past an 8-byte file and 1 is
    // below the minimum of 2; a 0x00 where a marker's 0xFF belongs is stray data between segments.
    std::vector<Case> cases = {
        {"empty", {}},
        {"no start of image", std::vector<std::uint8_t>(good.begin() + 2, good.end())},
        {"no end of image", std::vector<std::uint8_t>(good.begin(), good.end() - 2)},
        {"only start and end", {0xFF, 0xD8, 0xFF, 0xD9}},
        {"segment longer than the file", {0xFF, 0xD8, 0xFF, 0xE0, 0x40, 0x00, 0xFF, 0xD9}},
        {"segment length below two", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x01, 0xFF, 0xD9}},
        {"bytes between segments", {0xFF, 0xD8, 0x00, 0xE0, 0x00, 0x02, 0xFF, 0xD9}},
    };
    std::vector<std::uint8_t> zeroWidth = good;
    // Bytes 9 and 10 are taken to hold the width in fakeJpeg's frame header.
    zeroWidth[9] = zeroWidth[10] = 0;
    cases.push_back({"zero width", zeroWidth});
    // The frame header's length of 5 covers only the precision and height bytes, leaving no room
    // for a width.
    std::vector<std::uint8_t> shortFrame = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x05, 0x08, 0x00, 0x10, 0xFF, 0xD9};
    cases.push_back({"frame header too short", shortFrame});

    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { readJpegSize(c.bytes); }), toolkit::ErrorCode::InvalidPicture) << c.what;
}

/*
 * Checks the bundled window icon and exit cursor byte by byte, using the file's own little-endian
 * readers and an independent 4-bit pixel view, and then checks the toolkit's icon reader against
 * that view. Image4 reads colour and mask bits from one stored image, expectStandardImage checks
 * the header and palette layout both assets share, and expectedPixel turns the view into the
 * colour the reader should report. The reader tests also cover the directory, hot spots,
 * out-of-range questions, 1- and 8-bit images built by makeIcon, and damaged copies of the icon
 * that must fail with InvalidPicture.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "support/RuntimeErrors.h"
#include "toolkit/IconFile.h"
#include "toolkit/RuntimeError.h"

namespace {

using Bytes = std::span<const std::uint8_t>;
using Buffer = std::vector<std::uint8_t>;
using testing_support::errorOf;

// The asset checks read the files on their own, so that a fault shared by
// the generator and the reader cannot hide.
unsigned le16(Bytes bytes, std::size_t at)
{
    // Little-endian: the byte at at is the low one, so the bytes 0x02, 0x01 read as 0x0102.
    return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t le32(Bytes bytes, std::size_t at)
{
    // Two 16-bit halves, the low half first.
    return le16(bytes, at) | static_cast<std::uint32_t>(le16(bytes, at + 2)) << 16;
}

void put16(Buffer& bytes, std::size_t at, unsigned value)
{
    // put16 and put32 write in the same little-endian order that le16 and le32 read; the buffer
    // must already hold at + 2 or at + 4 bytes, since they index rather than append.
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

void put32(Buffer& bytes, std::size_t at, std::uint32_t value)
{
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}

struct Rgb {
    std::uint8_t red, green, blue;
};

// The enumerators are palette indices in the order of standardPalette, so black is 0 and white is
// 15.
enum Colour { black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime, yellow, blue, fuchsia, aqua, white };

// Entries are given as red, green, blue; the file stores each one as blue, green, red and a zero
// byte, which expectStandardImage checks.
constexpr std::array<Rgb, 16> standardPalette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0x80, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

// A square 4-bit image with its mask, addressed top row first.
class Image4 {
public:
    Image4(Bytes image, int side) : image_(image), side_(side) {}

    int side() const { return side_; }

    int colour(int x, int y) const
    {
        // Each row holds side 4-bit pixels, rounded up to a whole number of 32-bit words: side 32
        // gives 16 bytes and side 16 gives 8.
        const std::size_t stride = static_cast<std::size_t>((side_ * 4 + 31) / 32 * 4);
        // Two pixels share a byte, the left one in the high nibble.
        const std::uint8_t packed = image_[colourAt + storedRow(y) * stride + static_cast<std::size_t>(x / 2)];
        return x % 2 == 0 ? packed >> 4 : packed & 0x0F;
    }

    bool masked(int x, int y) const
    {
        const std::size_t colourStride = static_cast<std::size_t>((side_ * 4 + 31) / 32 * 4);
        // Mask rows hold one bit per pixel and are also padded to 4 bytes, so both sides 16 and 32
        // give 4 bytes; the mask starts after all side colour rows.
        const std::size_t maskStride = static_cast<std::size_t>((side_ + 31) / 32 * 4);
        const std::size_t maskAt = colourAt + colourStride * static_cast<std::size_t>(side_);
        const std::uint8_t packed = image_[maskAt + storedRow(y) * maskStride + static_cast<std::size_t>(x / 8)];
        // Bit 7 holds the leftmost pixel of each group of eight.
        return (packed >> (7 - x % 8) & 1) != 0;
    }

    // A set mask bit over black shows whatever lies behind; a set bit over any other colour would
    // invert it instead, which expectNoInvertingPixel forbids.
    bool transparent(int x, int y) const { return masked(x, y) && colour(x, y) == black; }

    bool rowHas(int y, int wanted) const
    {
        // Only opaque pixels count, so a masked pixel with the wanted index is ignored.
        for (int x = 0; x < side_; ++x) {
            if (!masked(x, y) && colour(x, y) == wanted)
                return true;
        }
        return false;
    }

private:
    // The bitmap starts after the 40-byte header and 16 palette entries of 4 bytes each.
    static constexpr std::size_t colourAt = 40 + 64;

    // Rows are stored bottom first, so y 0 reads stored row side - 1.
    std::size_t storedRow(int y) const { return static_cast<std::size_t>(side_ - 1 - y); }

    Bytes image_;
    int side_;
};

// Checks one stored image against the one layout both assets use: a 40-byte
// header, the standard palette, a 4-bit bitmap and a 1-bit mask.
void expectStandardImage(Bytes image, int side, std::uint32_t bitmapBytes)
{
    EXPECT_EQ(le32(image, 0), 40u);
    EXPECT_EQ(le32(image, 4), static_cast<std::uint32_t>(side));
    // The height field is twice the side because it covers the colour bitmap and the mask stacked;
    // after it come one plane, 4 bits per pixel, no compression and bitmapBytes as the image size.
    EXPECT_EQ(le32(image, 8), static_cast<std::uint32_t>(2 * side));
    EXPECT_EQ(le16(image, 12), 1u);
    EXPECT_EQ(le16(image, 14), 4u);
    EXPECT_EQ(le32(image, 16), 0u);
    EXPECT_EQ(le32(image, 20), bitmapBytes);
    // The remaining fields, from 24 up to the end of the header, are all zero.
    for (std::size_t at = 24; at < 40; at += 4)
        EXPECT_EQ(le32(image, at), 0u) << "header field at " << at;
    for (std::size_t i = 0; i < standardPalette.size(); ++i) {
        const std::size_t at = 40 + 4 * i;
        EXPECT_EQ(image[at], standardPalette[i].blue) << "palette entry " << i;
        EXPECT_EQ(image[at + 1], standardPalette[i].green) << "palette entry " << i;
        EXPECT_EQ(image[at + 2], standardPalette[i].red) << "palette entry " << i;
        EXPECT_EQ(image[at + 3], 0) << "palette entry " << i;
    }
    // Nothing follows the mask: for side 32 the bitmaps take 512 colour bytes plus 128 mask bytes,
    // 640 in all, so the image is 744 bytes long.
    EXPECT_EQ(image.size(), 40u + 64u + bitmapBytes);
}

// Every pixel is either opaque or transparent over black: none inverts.
void expectNoInvertingPixel(const Image4& image)
{
    for (int y = 0; y < image.side(); ++y) {
        for (int x = 0; x < image.side(); ++x) {
            if (image.masked(x, y)) {
                EXPECT_EQ(image.colour(x, y), black) << "pixel " << x << ", " << y << " inverts the screen";
            }
        }
    }
}

// What the directory and the header must say about one icon image: its side, its size in bytes,
// its offset in the file and the size of its colour and mask bitmaps.
struct IconImageFacts {
    int side;
    std::uint32_t bytes;
    std::uint32_t offset;
    std::uint32_t bitmapBytes;
};

// The sizes follow from the layout: 16 x 16 takes 8 x 16 colour bytes and 4 x 16 mask bytes, 192,
// plus 104 for the header and palette, 296; the first image starts after the 6-byte header and two
// 16-byte entries, at 38.
constexpr std::array<IconImageFacts, 2> iconImages = {{
    {32, 744, 38, 640},
    {16, 296, 782, 192},
}};

TEST(WindowIcon, DirectoryListsBothImages)
{
    const Bytes icon = assets::icon();
    // 6 + 32 + 744 + 296 = 1078; a fatal failure here keeps the indexing below inside the buffer.
    ASSERT_EQ(icon.size(), 1078u);
    EXPECT_EQ(le16(icon, 0), 0u);
    // A reserved word of 0, type 1 for an icon, and two entries.
    EXPECT_EQ(le16(icon, 2), 1u);
    EXPECT_EQ(le16(icon, 4), 2u);
    for (std::size_t i = 0; i < iconImages.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::size_t at = 6 + 16 * i;
        EXPECT_EQ(icon[at], iconImages[i].side);
        EXPECT_EQ(icon[at + 1], iconImages[i].side);
        // A colour count of 16 and a reserved zero, then one plane and 4 bits per pixel.
        EXPECT_EQ(icon[at + 2], 16);
        EXPECT_EQ(icon[at + 3], 0);
        EXPECT_EQ(le16(icon, at + 4), 1u);
        EXPECT_EQ(le16(icon, at + 6), 4u);
        EXPECT_EQ(le32(icon, at + 8), iconImages[i].bytes);
        EXPECT_EQ(le32(icon, at + 12), iconImages[i].offset);
    }
    // The images follow the directory back to back and end the file.
    EXPECT_EQ(iconImages[1].offset, iconImages[0].offset + iconImages[0].bytes);
    EXPECT_EQ(iconImages[1].offset + iconImages[1].bytes, icon.size());
}

TEST(WindowIcon, ImagesAreSixteenColourBitmapsWithMasks)
{
    const Bytes icon = assets::icon();
    ASSERT_EQ(icon.size(), 1078u);
    for (const IconImageFacts& facts : iconImages) {
        SCOPED_TRACE(std::to_string(facts.side) + " x " + std::to_string(facts.side));
        // subspan limits each image to its own bytes, so Image4 cannot read into the next image or
        // past the file.
        const Bytes image = icon.subspan(facts.offset, facts.bytes);
        expectStandardImage(image, facts.side, facts.bitmapBytes);
        const Image4 pixels(image, facts.side);
        expectNoInvertingPixel(pixels);

        // The subject stands free: its corners show the title bar behind it,
        // and something opaque sits in between.
        const int last = facts.side - 1;
        EXPECT_TRUE(pixels.transparent(0, 0));
        EXPECT_TRUE(pixels.transparent(last, 0));
        EXPECT_TRUE(pixels.transparent(0, last));
        EXPECT_TRUE(pixels.transparent(last, last));
        int opaque = 0;
        for (int y = 0; y < facts.side; ++y) {
            for (int x = 0; x < facts.side; ++x)
                opaque += pixels.masked(x, y) ? 0 : 1;
        }
        // More than a quarter of the pixels are opaque, but not all of them.
        EXPECT_GT(opaque, facts.side * facts.side / 4);
        EXPECT_LT(opaque, facts.side * facts.side);
    }
}

constexpr int hotSpotX = 12;
constexpr int hotSpotY = 1;

TEST(ExitCursor, HeaderNamesOneImageAndItsHotSpot)
{
    const Bytes cursor = assets::exitCursor();
    ASSERT_EQ(cursor.size(), 766u);
    EXPECT_EQ(le16(cursor, 0), 0u);
    // Type 2 marks a cursor; the entry's words at 10 and 12 carry the hot spot where an icon keeps
    // its planes and bit count.
    EXPECT_EQ(le16(cursor, 2), 2u);
    EXPECT_EQ(le16(cursor, 4), 1u);
    EXPECT_EQ(cursor[6], 32);
    EXPECT_EQ(cursor[7], 32);
    EXPECT_EQ(cursor[8], 0);
    EXPECT_EQ(cursor[9], 0);
    EXPECT_EQ(le16(cursor, 10), static_cast<unsigned>(hotSpotX));
    EXPECT_EQ(le16(cursor, 12), static_cast<unsigned>(hotSpotY));
    // One 744-byte image sits right after the 22-byte header and its single entry, 766 bytes in
    // all.
    EXPECT_EQ(le32(cursor, 14), 744u);
    EXPECT_EQ(le32(cursor, 18), 22u);
    expectStandardImage(cursor.subspan(22), 32, 640);
}

class ExitCursorPixels : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_EQ(assets::exitCursor().size(), 766u); }

    Image4 hand{assets::exitCursor().subspan(22), 32};
};

TEST_F(ExitCursorPixels, NoPixelInvertsTheScreen)
{
    expectNoInvertingPixel(hand);
}

TEST_F(ExitCursorPixels, FingertipIsTheTopmostPixelAtTheHotSpot)
{
    // The hot-spot pixel itself is opaque, and every row above it is transparent.
    EXPECT_FALSE(hand.masked(hotSpotX, hotSpotY));
    for (int y = 0; y < hotSpotY; ++y) {
        for (int x = 0; x < 32; ++x)
            EXPECT_TRUE(hand.transparent(x, y)) << "pixel " << x << ", " << y << " lies above the fingertip";
    }
}

TEST_F(ExitCursorPixels, HandUsesOnlyItsOwnColours)
{
    bool hasWhite = false;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (hand.masked(x, y))
                continue;
            const int colour = hand.colour(x, y);
            hasWhite = hasWhite || colour == white;
            EXPECT_TRUE(colour == white || colour == grey || colour == silver || colour == black ||
                        colour == navy || colour == blue)
                << "pixel " << x << ", " << y << " has colour " << colour;
        }
    }
    // Opaque pixels may use only the six listed colours, and white must appear at least once.
    EXPECT_TRUE(hasWhite);
}

TEST_F(ExitCursorPixels, CuffSpansRowsTwentyFourToTwentyNine)
{
    for (int y = 0; y < 32; ++y) {
        const bool cuffRow = y >= 24 && y <= 29;
        // Both blues appear among the opaque pixels in exactly rows 24 to 29 and in no other row.
        EXPECT_EQ(hand.rowHas(y, navy), cuffRow) << "navy in row " << y;
        EXPECT_EQ(hand.rowHas(y, blue), cuffRow) << "blue in row " << y;
    }
}

// The reader's expected pixel, worked out from the test's own reading.
toolkit::Rgba expectedPixel(const Image4& image, int x, int y)
{
    // A masked black pixel becomes fully clear; every other pixel, including a masked one of
    // another colour, is its palette colour with full alpha.
    if (image.transparent(x, y))
        return {0, 0, 0, 0};
    const Rgb& rgb = standardPalette[static_cast<std::size_t>(image.colour(x, y))];
    return {rgb.red, rgb.green, rgb.blue, 255};
}

struct AssetImage {
    const char* name;
    // A function rather than bytes, so each table row names the asset it reads.
    Bytes (*file)();
    std::size_t index;
    int side;
};

const std::array<AssetImage, 3> assetImages = {{
    {"icon 32", assets::icon, 0, 32},
    {"icon 16", assets::icon, 1, 16},
    {"cursor", assets::exitCursor, 0, 32},
}};

TEST(IconFileReader, DecodesEveryAssetImagePixelForPixel)
{
    for (const AssetImage& asset : assetImages) {
        SCOPED_TRACE(asset.name);
        const toolkit::IconFile file(asset.file());
        const toolkit::IconPixels pixels = file.decode(asset.index);
        ASSERT_EQ(pixels.width, asset.side);
        ASSERT_EQ(pixels.height, asset.side);
        ASSERT_EQ(pixels.pixels.size(), static_cast<std::size_t>(asset.side * asset.side));
        // The reference view reads the same bytes that the reader returns for the entry, so the
        // comparison checks the decoding rather than the lookup of the entry.
        const Image4 own(file.imageBytes(asset.index), asset.side);
        for (int y = 0; y < asset.side; ++y) {
            for (int x = 0; x < asset.side; ++x)
                ASSERT_EQ(pixels.at(x, y), expectedPixel(own, x, y)) << "pixel " << x << ", " << y;
        }
    }
}

TEST(IconFileReader, ListsTheIconDirectory)
{
    const Bytes bytes = assets::icon();
    const toolkit::IconFile file(bytes);
    EXPECT_EQ(file.type(), toolkit::IconFileType::Icon);
    ASSERT_EQ(file.count(), 2u);
    for (std::size_t i = 0; i < iconImages.size(); ++i) {
        const toolkit::IconEntry& entry = file.entry(i);
        EXPECT_EQ(entry.width, iconImages[i].side);
        EXPECT_EQ(entry.height, iconImages[i].side);
        EXPECT_EQ(entry.colourCount, 16);
        EXPECT_EQ(entry.planesOrHotSpotX, 1);
        EXPECT_EQ(entry.bitCountOrHotSpotY, 4);
        EXPECT_EQ(entry.size, iconImages[i].bytes);
        EXPECT_EQ(entry.offset, iconImages[i].offset);
        // The image is a view into the caller's bytes, not a copy.
        const Bytes image = file.imageBytes(i);
        EXPECT_EQ(image.data(), bytes.data() + iconImages[i].offset);
        EXPECT_EQ(image.size(), iconImages[i].bytes);
    }
    // A size between the two picks the nearer image, a tie the first.
    for (auto [side, entry] : {std::pair{32, 0u}, {16, 1u}, {48, 0u}, {20, 1u}, {24, 0u}, {1, 1u}})
        EXPECT_EQ(file.closestTo(side), entry) << side;
}

TEST(IconFileReader, GivesTheCursorItsHotSpot)
{
    const toolkit::IconFile file(assets::exitCursor());
    EXPECT_EQ(file.type(), toolkit::IconFileType::Cursor);
    ASSERT_EQ(file.count(), 1u);
    const toolkit::HotSpot spot = file.hotSpot(0);
    EXPECT_EQ(spot.x, hotSpotX);
    EXPECT_EQ(spot.y, hotSpotY);
    const toolkit::IconPixels pixels = file.decode(0);
    EXPECT_EQ(pixels.at(hotSpotX, hotSpotY).alpha, 255);
    EXPECT_EQ(pixels.at(hotSpotX, hotSpotY - 1).alpha, 0);
}

TEST(IconFileReader, RejectsQuestionsOutsideTheFile)
{
    const toolkit::IconFile icon(assets::icon());
    // Only a cursor has a hot spot, so asking an icon for one fails as InvalidCall whatever the
    // index; an index equal to the count is out of range.
    EXPECT_EQ(errorOf([&] { icon.hotSpot(0); }), toolkit::ErrorCode::InvalidCall);
    EXPECT_EQ(errorOf([&] { icon.entry(2); }), toolkit::ErrorCode::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { icon.decode(2); }), toolkit::ErrorCode::SubscriptOutOfRange);
    const toolkit::IconFile cursor(assets::exitCursor());
    EXPECT_EQ(errorOf([&] { cursor.hotSpot(1); }), toolkit::ErrorCode::SubscriptOutOfRange);
}

// Builds a one-image icon file. Pixels and mask bits are given top row
// first; the file stores them bottom row first, each row padded to 4 bytes.
Buffer makeIcon(int bitsPerPixel, int width, int height, const std::vector<Rgb>& palette,
                const std::vector<int>& pixels, const std::vector<int>& mask)
{
    // For width 3, a 1-bit row needs 3 bits and an 8-bit row 24 bits, and both are padded to 4
    // bytes; the mask row is also 4 bytes.
    const std::size_t colourStride = static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
    const std::size_t maskStride = static_cast<std::size_t>((width + 31) / 32 * 4);
    const std::size_t rows = static_cast<std::size_t>(height);
    // The bitmap starts right after the palette actually given, not after the full table the depth
    // would allow.
    const std::size_t colourAt = 40 + 4 * palette.size();
    const std::size_t maskAt = colourAt + colourStride * rows;
    // The buffer is zero-filled, so header fields left unset, compression among them, stay 0 and
    // pixels can be ORed in.
    Buffer image(maskAt + maskStride * rows, 0);
    put32(image, 0, 40);
    put32(image, 4, static_cast<std::uint32_t>(width));
    put32(image, 8, static_cast<std::uint32_t>(2 * height));
    put16(image, 12, 1);
    put16(image, 14, static_cast<unsigned>(bitsPerPixel));
    // The number of colours in use is written at offset 32 of the header, which is what lets a
    // short palette be declared.
    put32(image, 32, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        image[40 + 4 * i] = palette[i].blue;
        image[40 + 4 * i + 1] = palette[i].green;
        image[40 + 4 * i + 2] = palette[i].red;
    }
    const int perByte = 8 / bitsPerPixel;
    for (int y = 0; y < height; ++y) {
        const std::size_t stored = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * width + x);
            // The leftmost pixel takes the highest bits: at 4 bits an even x shifts by 4, and at 1
            // bit x 0 shifts by 7.
            const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
            image[colourAt + stored * colourStride + static_cast<std::size_t>(x / perByte)] |=
                static_cast<std::uint8_t>(pixels[i] << shift);
            if (mask[i] != 0)
                image[maskAt + stored * maskStride + static_cast<std::size_t>(x / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }
    // A 6-byte header and one 16-byte entry; the entry's colour count, planes and bit count are
    // left at 0.
    Buffer file(22, 0);
    put16(file, 2, 1);
    put16(file, 4, 1);
    file[6] = static_cast<std::uint8_t>(width);
    file[7] = static_cast<std::uint8_t>(height);
    put32(file, 14, static_cast<std::uint32_t>(image.size()));
    // The image starts at 22, right after the single entry.
    put32(file, 18, 22);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

struct DepthCase {
    const char* name;
    int bitsPerPixel;
    std::vector<Rgb> palette;
    std::vector<int> pixels;
    std::vector<int> mask;
};

// Odd widths exercise the row padding; the palettes are shorter than the
// depth allows, so the bitmap must start right after the colours in use.
TEST(IconFileReader, DecodesOneAndEightBitImages)
{
    constexpr int width = 3;
    constexpr int height = 2;
    const std::vector<DepthCase> cases = {
        {"1 bit", 1, {{0, 0, 0}, {10, 20, 30}}, {1, 0, 1, 0, 1, 1}, {0, 1, 0, 0, 1, 1}},
        {"8 bit", 8, {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {200, 100, 50}, {9, 9, 9}},
         {3, 0, 4, 1, 2, 3},
         {0, 1, 0, 0, 0, 1}},
        {"4 bit inverting", 4, {{0, 0, 0}, {7, 7, 7}, {80, 90, 100}}, {2, 1, 0, 0, 2, 1}, {1, 0, 1, 0, 0, 0}},
    };
    for (const DepthCase& depth : cases) {
        SCOPED_TRACE(depth.name);
        const Buffer file = makeIcon(depth.bitsPerPixel, width, height, depth.palette, depth.pixels, depth.mask);
        const toolkit::IconPixels decoded = toolkit::IconFile(file).decode(0);
        ASSERT_EQ(decoded.width, width);
        ASSERT_EQ(decoded.height, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * width + x);
                const Rgb& rgb = depth.palette[static_cast<std::size_t>(depth.pixels[i])];
                // The expectation follows expectedPixel's rule that only a masked black pixel is
                // clear: in the 4-bit case the top row masks indices 2 and 0, so the index-2 pixel
                // stays opaque.
                const bool clear = depth.mask[i] != 0 && rgb.red == 0 && rgb.green == 0 && rgb.blue == 0;
                const toolkit::Rgba expected = clear ? toolkit::Rgba{0, 0, 0, 0}
                                                     : toolkit::Rgba{rgb.red, rgb.green, rgb.blue, 255};
                EXPECT_EQ(decoded.at(x, y), expected) << "pixel " << x << ", " << y;
            }
        }
    }
}

struct MalformedCase {
    const char* name;
    // Edits the copied bytes in place before the reader sees them.
    std::function<void(Buffer&)> damage;
};

// Each case damages a copy of the real icon. The copy is exactly as long
// as the data, so any read past it shows up under the address sanitizer.
TEST(IconFileReader, RejectsMalformedFiles)
{
    // The offsets of the two images, as the directory gives them; each entry's fields sit at 6 +
    // 16 * entry, plus 8 for the size and 12 for the offset.
    const std::size_t firstImage = 38;
    const std::size_t secondImage = 782;
    // 1078 as the second offset points exactly at the end of the file; 0xFFFFFFF0 plus a 744-byte
    // size wraps in 32 bits; 297 at 782 ends one byte past the file; 39 and 743 leave the image
    // one byte short of its header and of its bitmaps; a height of 31 cannot split into bitmap and
    // mask; a one-entry palette leaves any index above 0 outside it.
    const std::vector<MalformedCase> cases = {
        {"empty file", [](Buffer& b) { b.clear(); }},
        {"truncated directory", [](Buffer& b) { b.resize(5); }},
        {"truncated entry list", [](Buffer& b) { b.resize(6 + 16); }},
        {"zero entries", [](Buffer& b) { put16(b, 4, 0); }},
        {"reserved word set", [](Buffer& b) { put16(b, 0, 1); }},
        {"type 0", [](Buffer& b) { put16(b, 2, 0); }},
        {"type 3", [](Buffer& b) { put16(b, 2, 3); }},
        {"offset past end", [](Buffer& b) { put32(b, 6 + 16 + 12, 1078); }},
        {"offset wrapping around", [](Buffer& b) { put32(b, 6 + 12, 0xFFFFFFF0u); }},
        {"size past end", [](Buffer& b) { put32(b, 6 + 16 + 8, 297); }},
        {"file cut inside the last image", [](Buffer& b) { b.resize(1000); }},
        {"image shorter than its header", [](Buffer& b) { put32(b, 6 + 8, 39); }},
        {"image shorter than its bitmaps", [](Buffer& b) { put32(b, 6 + 8, 743); }},
        {"header size too small", [=](Buffer& b) { put32(b, firstImage, 12); }},
        {"header size beyond the image", [=](Buffer& b) { put32(b, firstImage, 745); }},
        {"zero width", [=](Buffer& b) { put32(b, firstImage + 4, 0); }},
        {"width beyond 256", [=](Buffer& b) { put32(b, firstImage + 4, 257); }},
        {"negative height", [=](Buffer& b) { put32(b, firstImage + 8, static_cast<std::uint32_t>(-64)); }},
        {"odd height", [=](Buffer& b) { put32(b, secondImage + 8, 31); }},
        {"two planes", [=](Buffer& b) { put16(b, firstImage + 12, 2); }},
        {"bit count 24", [=](Buffer& b) { put16(b, firstImage + 14, 24); }},
        {"bit count 32", [=](Buffer& b) { put16(b, secondImage + 14, 32); }},
        {"bit count 0", [=](Buffer& b) { put16(b, firstImage + 14, 0); }},
        {"compressed", [=](Buffer& b) { put32(b, firstImage + 16, 2); }},
        {"palette beyond the depth", [=](Buffer& b) { put32(b, firstImage + 32, 17); }},
        {"pixel beyond the palette", [=](Buffer& b) { put32(b, firstImage + 32, 1); }},
    };
    for (const MalformedCase& malformed : cases) {
        SCOPED_TRACE(malformed.name);
        const Bytes icon = assets::icon();
        // A fresh copy for each case, so every damage starts from the intact icon.
        Buffer bytes(icon.begin(), icon.end());
        malformed.damage(bytes);
        const auto readAll = [&] {
            // Construction and the decoding of every entry both run inside errorOf, so a fault
            // found at either stage counts.
            const toolkit::IconFile file(bytes);
            for (std::size_t i = 0; i < file.count(); ++i)
                file.decode(i);
        };
        EXPECT_EQ(errorOf(readAll), toolkit::ErrorCode::InvalidPicture);
    }
}

}  // namespace

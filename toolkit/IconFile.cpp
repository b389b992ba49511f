/*
 * Parses an icon or cursor file held in memory and decodes its images to RGBA. The constructor
 * checks the directory and every entry's bounds once, so imageBytes, hotSpot and decode can slice
 * the caller's bytes without checking the outer span again. decode then checks one image's bitmap
 * header, palette and row layout before reading any pixel. Malformed fields raise InvalidPicture,
 * while a bad index raises SubscriptOutOfRange.
 */
#include "toolkit/IconFile.h"

#include <array>
#include <cstdlib>
#include <string>

#include "toolkit/RuntimeError.h"

namespace toolkit {

namespace {

constexpr std::size_t directorySize = 6;
constexpr std::size_t entrySize = 16;
constexpr std::size_t infoHeaderSize = 40;

// Icon images are at most 256 pixels a side; the cap also keeps every size
// computed below far from overflow.
constexpr std::int32_t maxSide = 256;

[[noreturn]] void invalid(const std::string& detail)
{
    raiseError(ErrorCode::InvalidPicture, detail);
}

std::uint16_t read16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    // Little-endian: bytes 0x34, 0x12 read as 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t read32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(read16(bytes, at)) | static_cast<std::uint32_t>(read16(bytes, at + 2)) << 16;
}

// Rows of a device-independent bitmap are padded to whole 32-bit words.
std::size_t rowStride(std::int32_t width, int bitsPerPixel)
{
    // Example: 5 pixels at 4 bits are 20 bits, padded to one 32-bit word, so 4 bytes; 33 pixels at
    // 1 bit need 8 bytes.
    return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

}  // namespace

IconFile::IconFile(std::span<const std::uint8_t> bytes)
    : bytes_(bytes)
{
    if (bytes.size() < directorySize)
        invalid("icon directory is truncated");
    if (read16(bytes, 0) != 0)
        invalid("icon directory does not start with zero");
    const std::uint16_t type = read16(bytes, 2);
    if (type != static_cast<std::uint16_t>(IconFileType::Icon) &&
        type != static_cast<std::uint16_t>(IconFileType::Cursor))
        invalid("not an icon or cursor file");
    type_ = static_cast<IconFileType>(type);
    // The directory is 6 bytes (reserved, type, count) followed by count entries of 16 bytes each.
    const std::size_t count = read16(bytes, 4);
    if (count == 0)
        invalid("icon file holds no image");
    if (bytes.size() < directorySize + count * entrySize)
        invalid("icon directory is truncated");

    entries_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = directorySize + i * entrySize;
        IconEntry entry;
        // Width and height are single bytes, which is why 0 has to stand for 256.
        entry.width = bytes[at] == 0 ? 256 : bytes[at];
        entry.height = bytes[at + 1] == 0 ? 256 : bytes[at + 1];
        entry.colourCount = bytes[at + 2];
        entry.planesOrHotSpotX = read16(bytes, at + 4);
        entry.bitCountOrHotSpotY = read16(bytes, at + 6);
        entry.size = read32(bytes, at + 8);
        entry.offset = read32(bytes, at + 12);
        // Sizes add in 64 bits so that a huge offset cannot wrap around.
        if (std::uint64_t{entry.offset} + entry.size > bytes.size())
            invalid("icon image lies beyond the end of the file");
        entries_.push_back(entry);
    }
}

const IconEntry& IconFile::entry(std::size_t index) const
{
    if (index >= entries_.size())
        raiseError(ErrorCode::SubscriptOutOfRange);
    return entries_[index];
}

std::span<const std::uint8_t> IconFile::imageBytes(std::size_t index) const
{
    const IconEntry& found = entry(index);
    // This stays within the file because the constructor checked offset plus size against it.
    return bytes_.subspan(found.offset, found.size);
}

HotSpot IconFile::hotSpot(std::size_t index) const
{
    if (type_ != IconFileType::Cursor)
        raiseError(ErrorCode::InvalidCall, "an icon has no hot spot");
    const IconEntry& found = entry(index);
    return {found.planesOrHotSpotX, found.bitCountOrHotSpotY};
}

IconPixels IconFile::decode(std::size_t index) const
{
    const std::span<const std::uint8_t> image = imageBytes(index);
    // The fields read here sit at fixed offsets of a bitmap info header, which is at least 40
    // bytes.
    if (image.size() < infoHeaderSize)
        invalid("icon image header is truncated");
    const std::uint32_t headerSize = read32(image, 0);
    const auto width = static_cast<std::int32_t>(read32(image, 4));
    const auto doubleHeight = static_cast<std::int32_t>(read32(image, 8));
    const std::uint16_t planes = read16(image, 12);
    const std::uint16_t bitsPerPixel = read16(image, 14);
    const std::uint32_t compression = read32(image, 16);
    const std::uint32_t coloursUsed = read32(image, 32);

    // A header longer than 40 bytes is allowed; the palette starts right after it, wherever it
    // ends.
    if (headerSize < infoHeaderSize || headerSize > image.size())
        invalid("icon image header has a wrong size");
    // The stored height covers the colour bitmap and the mask, which share
    // the image's real height.
    if (width <= 0 || width > maxSide || doubleHeight <= 0 || doubleHeight % 2 != 0 || doubleHeight > 2 * maxSide)
        invalid("icon image has impossible dimensions");
    if (planes != 1)
        invalid("icon image has more than one plane");
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)
        invalid("icon image has an unsupported bit depth");
    if (compression != 0)
        invalid("icon image is compressed");
    // Example: 4 bits allow 16 colours, and a coloursUsed of 0 means the full 16.
    const std::uint32_t paletteLimit = 1u << bitsPerPixel;
    if (coloursUsed > paletteLimit)
        invalid("icon palette is larger than its bit depth allows");
    const std::size_t paletteSize = coloursUsed == 0 ? paletteLimit : coloursUsed;

    const std::int32_t height = doubleHeight / 2;
    const std::size_t colourStride = rowStride(width, bitsPerPixel);
    const std::size_t maskStride = rowStride(width, 1);
    const std::size_t paletteAt = headerSize;
    // Each palette entry is 4 bytes, and the mask bitmap follows the colour bitmap, both height
    // rows tall. maxSide keeps the whole sum small, so the single end check covers every later
    // subspan.
    const std::size_t colourAt = paletteAt + paletteSize * 4;
    const std::size_t maskAt = colourAt + colourStride * static_cast<std::size_t>(height);
    const std::size_t end = maskAt + maskStride * static_cast<std::size_t>(height);
    if (end > image.size())
        invalid("icon image is truncated");

    std::array<Rgba, 256> palette{};
    for (std::size_t i = 0; i < paletteSize; ++i) {
        const std::size_t at = paletteAt + i * 4;
        // Stored entries are blue, green, red and a reserved byte; they are reordered and made
        // opaque.
        palette[i] = {image[at + 2], image[at + 1], image[at], 255};
    }

    IconPixels result;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Bits per pixel is 1, 4 or 8 here, so this divides evenly: 8, 2 or 1 pixels per byte.
    const int pixelsPerByte = 8 / bitsPerPixel;
    const unsigned valueMask = paletteLimit - 1;
    for (std::int32_t y = 0; y < height; ++y) {
        // Both bitmaps are stored bottom row first.
        const auto storedRow = static_cast<std::size_t>(height - 1 - y);
        const std::span<const std::uint8_t> colourRow = image.subspan(colourAt + storedRow * colourStride, colourStride);
        const std::span<const std::uint8_t> maskRow = image.subspan(maskAt + storedRow * maskStride, maskStride);
        for (std::int32_t x = 0; x < width; ++x) {
            const auto column = static_cast<std::size_t>(x);
            const std::uint8_t packed = colourRow[column / static_cast<std::size_t>(pixelsPerByte)];
            const int slot = x % pixelsPerByte;
            // The leftmost pixel sits in the high bits: at 4 bits, x 2 takes the high nibble of
            // byte 1 (shift 4) and x 3 the low nibble (shift 0).
            const unsigned shift = static_cast<unsigned>((pixelsPerByte - 1 - slot) * bitsPerPixel);
            const unsigned value = (packed >> shift) & valueMask;
            // A palette shorter than the bit depth allows can leave values with no entry.
            if (value >= paletteSize)
                invalid("icon pixel names a colour beyond its palette");
            // Mask bits are also leftmost-first, one per pixel.
            const bool maskSet = (maskRow[column / 8] >> (7 - column % 8) & 1) != 0;
            Rgba pixel = palette[value];
            if (maskSet && pixel.red == 0 && pixel.green == 0 && pixel.blue == 0)
                pixel = {0, 0, 0, 0};
            result.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + column] = pixel;
        }
    }
    return result;
}

std::size_t IconFile::closestTo(int side) const
{
    std::size_t best = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (std::abs(entries_[i].width - side) < std::abs(entries_[best].width - side))
            best = i;
    return best;
}

}  // namespace toolkit

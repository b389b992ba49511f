#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace toolkit {

// The two kinds of file that share the icon directory layout.
enum class IconFileType : std::uint16_t {
    Icon = 1,
    Cursor = 2,
};

// One directory entry as stored. A cursor keeps its hot spot in the two
// words where an icon keeps its planes and bit count.
struct IconEntry {
    int width = 0;   // 0 in the file stands for 256
    int height = 0;  // 0 in the file stands for 256
    int colourCount = 0;
    std::uint16_t planesOrHotSpotX = 0;
    std::uint16_t bitCountOrHotSpotY = 0;
    std::uint32_t size = 0;
    std::uint32_t offset = 0;
};

struct HotSpot {
    int x = 0;
    int y = 0;
};

// The byte order is red, green, blue, alpha, so a row of these is ready for
// any RGBA32 surface.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Rgba&) const = default;
};
static_assert(sizeof(Rgba) == 4, "a vector of Rgba must be a packed RGBA32 buffer");

// A decoded image, top row first.
struct IconPixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a Windows .ico or .cur file held in memory. It only looks at the
// caller's bytes, which must outlive it. Anything malformed raises the
// invalid-picture error; no read ever leaves the given bytes.
class IconFile {
public:
    explicit IconFile(std::span<const std::uint8_t> bytes);

    IconFileType type() const { return type_; }
    std::size_t count() const { return entries_.size(); }
    const IconEntry& entry(std::size_t index) const;

    // The stored image exactly as the directory delimits it.
    std::span<const std::uint8_t> imageBytes(std::size_t index) const;

    // Only a cursor has one.
    HotSpot hotSpot(std::size_t index) const;

    // The entry whose width is nearest to side; the first of equals wins.
    std::size_t closestTo(int side) const;

    // Decodes an uncompressed 1-, 4- or 8-bit image with its mask. A pixel
    // whose mask bit is set over black is transparent; the screen-inverting
    // case (mask set over another colour) is drawn opaque in that colour.
    IconPixels decode(std::size_t index) const;

private:
    std::span<const std::uint8_t> bytes_;
    IconFileType type_ = IconFileType::Icon;
    std::vector<IconEntry> entries_;
};

}  // namespace toolkit

/*
 * Walks a JPEG's marker segments from the start-of-image marker to the first frame header and
 * returns the height and width stored there. Anything out of step raises InvalidPicture.
 */
#include "toolkit/JpegInfo.h"

#include "toolkit/RuntimeError.h"

namespace toolkit {

namespace {

constexpr std::uint8_t markerPrefix = 0xFF;
constexpr std::uint8_t startOfImage = 0xD8;
constexpr std::uint8_t endOfImage = 0xD9;

bool isFrameHeader(std::uint8_t marker)
{
    // SOF0 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

[[noreturn]] void invalid(const char* why)
{
    raiseError(ErrorCode::InvalidPicture, why);
}

}  // namespace

JpegSize readJpegSize(Bytes jpeg)
{
    if (jpeg.size() < 4 || jpeg[0] != markerPrefix || jpeg[1] != startOfImage)
        invalid("not a JPEG image");
    if (jpeg[jpeg.size() - 2] != markerPrefix || jpeg[jpeg.size() - 1] != endOfImage)
        invalid("JPEG image without its end");

    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        // Each segment is 0xFF, a marker byte and a big-endian length that counts itself but not
        // the marker; e.g. at 2 with length 16, the next segment starts at 20.
        if (jpeg[at] != markerPrefix)
            invalid("JPEG segment out of step");
        std::uint8_t marker = jpeg[at + 1];
        std::size_t length = (std::size_t(jpeg[at + 2]) << 8) | jpeg[at + 3];
        if (length < 2 || at + 2 + length > jpeg.size())
            invalid("JPEG segment runs past the end");
        if (isFrameHeader(marker)) {
            if (length < 8)
                invalid("JPEG frame header too short");
            JpegSize size;
            // The sample precision comes at at+4, then height and width; a length of at least 8
            // keeps these inside the segment.
            size.height = (jpeg[at + 5] << 8) | jpeg[at + 6];
            size.width = (jpeg[at + 7] << 8) | jpeg[at + 8];
            if (size.width == 0 || size.height == 0)
                invalid("JPEG image without a size");
            return size;
        }
        at += 2 + length;
    }
    invalid("JPEG image without a frame header");
}

}  // namespace toolkit

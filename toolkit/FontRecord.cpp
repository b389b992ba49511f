/*
 * Reads a binary font record. It holds a version byte, a little-endian charset word, a style byte,
 * a weight word, a size in two words, a name-length byte and then the face name's bytes.
 */
#include "toolkit/FontRecord.h"

#include "toolkit/RuntimeError.h"

namespace toolkit {

namespace {

constexpr std::uint8_t knownVersion = 1;
constexpr std::size_t fixedLength = 11;  // up to and including the name length

}  // namespace

// For example, 8 points is 80000: (7680000 + 360000) / 720000 = 11, rounded to the nearest pixel.
int FontRecord::pixelHeight() const
{
    // points * 96 / 72, with the size held in ten-thousandths of a point.
    return static_cast<int>((sizeTenThousandths * 96 + 72 * 10000 / 2) / (72 * 10000));
}

FontRecord parseFontRecord(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < fixedLength)
        raiseError(ErrorCode::InvalidCall, "truncated font record");
    if (bytes[0] != knownVersion)
        raiseError(ErrorCode::InvalidCall, "unknown font record version");
    // Little-endian: the byte at at is the low half of the word.
    auto word = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };

    FontRecord font;
    font.charset = word(1);
    std::uint8_t style = bytes[3];
    font.italic = style & 0x02;
    font.underline = style & 0x04;
    font.strikethrough = style & 0x08;
    font.weight = word(4);
    // The low word comes first.
    font.sizeTenThousandths = static_cast<long>(static_cast<std::uint32_t>(word(6)) | (static_cast<std::uint32_t>(word(8)) << 16));
    std::size_t nameLength = bytes[10];
    // For example, a name of length 5 needs at least 16 bytes.
    if (bytes.size() < fixedLength + nameLength)
        raiseError(ErrorCode::InvalidCall, "truncated font record");
    font.faceName.assign(bytes.begin() + fixedLength, bytes.begin() + static_cast<long>(fixedLength + nameLength));
    return font;
}

}  // namespace toolkit

#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace toolkit {

// A font object in its persisted form: version byte, character set (16-bit),
// style flags, weight (16-bit), size in ten-thousandths of a point (32-bit),
// then the face name with a one-byte length and no terminator.
struct FontRecord {
    int charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int weight = 400;
    long sizeTenThousandths = 0;
    std::string faceName;

    // The size in pixels at 96 dots per inch, rounded as the screen does.
    int pixelHeight() const;
};

// Raises InvalidCall for a truncated record or an unknown version.
FontRecord parseFontRecord(std::span<const std::uint8_t> bytes);

}  // namespace toolkit

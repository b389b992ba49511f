#include "assets/Assets.h"

#include <string>
#include <string_view>

#include "assets/AssetTable.h"
#include "assets/Embedded.h"
#include "toolkit/RuntimeError.h"

namespace assets {

namespace {

// The build embeds every file the table names, so a miss here is a fault
// of the build, not of the card.
Bytes embedded(std::string_view file)
{
    for (const EmbeddedFile& f : embeddedFiles())
        if (f.name == file) return f.bytes;
    toolkit::raiseError(toolkit::ErrorCode::InvalidPicture, "no embedded file " + std::string(file));
}

}  // namespace

Bytes background() { return embedded(backgroundPicture.file); }
Bytes icon() { return embedded(iconFile); }
Bytes exitCursor() { return embedded(exitCursorFile); }

Bytes picture(int index)
{
    if (index < 0 || index >= static_cast<int>(picballPictures.size()))
        toolkit::raiseError(toolkit::ErrorCode::SubscriptOutOfRange, "no slideshow picture " + std::to_string(index));
    return embedded(picballPictures[static_cast<std::size_t>(index)].file);
}

}  // namespace assets

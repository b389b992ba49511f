#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

// One file under assets/ as the build compiled it into the program.
struct EmbeddedFile {
    std::string_view name;
    std::span<const std::uint8_t> bytes;
};

// Every file that AssetTable.h names, once each; defined in the source that
// cmake/Embed.cmake generates.
std::span<const EmbeddedFile> embeddedFiles();

}  // namespace assets

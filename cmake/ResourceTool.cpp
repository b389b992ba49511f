// Build-time helper for the Windows executable's resources, compiled for
// the build machine.
//   resource-tool icons FILE.ico FIRST_ID OUTPUT_DIR
//       writes icon_<id>.bin for every image of the icon, numbered from
//       FIRST_ID, and icon_group.bin, the group that names them
//   resource-tool codepage FILE.obj CODE_PAGE
//       sets the code page of every resource data entry in the .rsrc
//       sections of a compiled resource object, which the resource compiler
//       leaves at 0
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Buffer = std::vector<std::uint8_t>;

Buffer readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return Buffer(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Buffer& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void need(const Buffer& bytes, std::size_t at, std::size_t length, const std::string& what)
{
    if (at > bytes.size() || length > bytes.size() - at)
        throw std::runtime_error(what + " lies beyond the end of the file");
}

std::uint32_t read16(const Buffer& bytes, std::size_t at)
{
    need(bytes, at, 2, "a field");
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t read32(const Buffer& bytes, std::size_t at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16;
}

void put16(Buffer& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

void extractIcons(const std::string& iconPath, unsigned long firstId, const std::string& outputDir)
{
    const Buffer ico = readFile(iconPath);
    if (read16(ico, 0) != 0 || read16(ico, 2) != 1 || read16(ico, 4) == 0)
        throw std::runtime_error(iconPath + " is not an icon file");
    const std::uint32_t count = read16(ico, 4);
    if (firstId + count - 1 > 0xFFFF)
        throw std::runtime_error("resource names are 16-bit");

    // The group starts like the file's directory; each of its entries is
    // the file's entry with the image's resource name in place of the
    // image's file offset, 14 bytes instead of 16.
    Buffer group;
    put16(group, 0);
    put16(group, 1);
    put16(group, count);
    for (std::uint32_t index = 0; index < count; ++index) {
        const std::size_t at = 6 + index * 16;
        need(ico, at, 16, "the icon directory");
        const std::uint32_t size = read32(ico, at + 8);
        const std::uint32_t offset = read32(ico, at + 12);
        need(ico, offset, size, "an icon image");
        group.insert(group.end(), ico.begin() + static_cast<std::ptrdiff_t>(at),
                     ico.begin() + static_cast<std::ptrdiff_t>(at + 12));
        const auto id = static_cast<std::uint32_t>(firstId + index);
        put16(group, id);

        const auto begin = ico.begin() + static_cast<std::ptrdiff_t>(offset);
        writeFile(outputDir + "/icon_" + std::to_string(id) + ".bin", Buffer(begin, begin + size));
    }
    // Resource data is kept in whole 32-bit words.
    while (group.size() % 4 != 0)
        group.push_back(0);
    writeFile(outputDir + "/icon_group.bin", group);
}

// Walks one resource directory of a .rsrc section. Offsets inside the
// directory tree are relative to the section's start; the tree has three
// levels: type, name, language.
int setCodePages(Buffer& bytes, std::size_t section, std::size_t sectionSize, std::size_t directory, int level,
                 std::uint32_t codePage)
{
    if (level > 3)
        throw std::runtime_error("resource directory nests too deep");
    const std::size_t at = section + directory;
    need(bytes, at, 16, "a resource directory");
    const std::uint32_t entries = read16(bytes, at + 12) + read16(bytes, at + 14);
    int patched = 0;
    for (std::uint32_t index = 0; index < entries; ++index) {
        const std::uint32_t target = read32(bytes, at + 16 + index * 8 + 4);
        const std::size_t offset = target & 0x7FFFFFFFu;
        if (offset >= sectionSize)
            throw std::runtime_error("resource entry points outside its section");
        if (target & 0x80000000u) {
            patched += setCodePages(bytes, section, sectionSize, offset, level + 1, codePage);
            continue;
        }
        // A data entry: data offset, size, code page, reserved.
        const std::size_t codePageAt = section + offset + 8;
        need(bytes, codePageAt, 4, "a resource data entry");
        for (std::size_t byte = 0; byte < 4; ++byte)
            bytes[codePageAt + byte] = static_cast<std::uint8_t>(codePage >> (8 * byte) & 0xFF);
        ++patched;
    }
    return patched;
}

void setObjectCodePage(const std::string& objectPath, std::uint32_t codePage)
{
    Buffer bytes = readFile(objectPath);
    const std::uint32_t sectionCount = read16(bytes, 2);
    const std::uint32_t optionalHeaderSize = read16(bytes, 16);
    int patched = 0;
    for (std::uint32_t index = 0; index < sectionCount; ++index) {
        const std::size_t header = 20 + optionalHeaderSize + index * 40;
        need(bytes, header, 40, "the section table");
        const std::string name(reinterpret_cast<const char*>(&bytes[header]), 8);
        if (name.compare(0, 5, ".rsrc") != 0)
            continue;
        const std::uint32_t size = read32(bytes, header + 16);
        const std::uint32_t start = read32(bytes, header + 20);
        need(bytes, start, size, "the resource section");
        patched += setCodePages(bytes, start, size, 0, 1, codePage);
    }
    if (patched == 0)
        throw std::runtime_error(objectPath + " holds no resource");
    writeFile(objectPath, bytes);
}

unsigned long number(const char* text)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (*text == '\0' || *end != '\0')
        throw std::runtime_error(std::string("not a number: ") + text);
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string command = argc > 1 ? argv[1] : "";
        if (command == "icons" && argc == 5) {
            extractIcons(argv[2], number(argv[3]), argv[4]);
            return 0;
        }
        if (command == "codepage" && argc == 4) {
            setObjectCodePage(argv[2], static_cast<std::uint32_t>(number(argv[3])));
            return 0;
        }
        std::fprintf(stderr, "usage: resource-tool icons FILE.ico FIRST_ID DIR | codepage FILE.obj CODE_PAGE\n");
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "resource-tool: %s\n", error.what());
        return 1;
    }
}

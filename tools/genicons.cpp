// lumaret-genicons <outdir>: writes the window icon (lumaret.ico) and the
// exit label's hand cursor (exit.cur). The output depends on nothing but the
// pixel maps below, so running it again gives the same bytes.
// lumaret-genicons --png SIZE OUT.png: writes the icon's tree drawn at
// SIZE x SIZE for the desktop's icon theme, where 32 pixels are too few.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <png.h>

#include "tools/Palette16.h"
#include "tools/TreeIcon.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using PixelMap = std::vector<std::string_view>;

// The window icon: a Christmas tree with a star, baubles and garlands.
const PixelMap treeLarge = {
    "...............oo...............",
    "..............oyyo..............",
    "..........oooooyyooooo..........",
    "..........oyyyyyyyyyyo..........",
    "...........ooyyyyyyoo...........",
    "............oyyyyyyo............",
    "...........oyyooooyyo...........",
    "...........ooo.kk.ooo...........",
    "..............kltk..............",
    ".............klwrtk.............",
    "............klgrmgtk............",
    "...........klggggggtk...........",
    "..........kkkggggggkkk..........",
    "............klggwatk............",
    "...........klgggatgtk...........",
    "..........klyyggggggtk..........",
    ".........klgggyyggggyyk.........",
    "........klgwbgggyyyyggtk........",
    ".......klggbngggggggwrgtk.......",
    "......kkkkkgggggggggrmkkkk......",
    "..........klgwfgggggtk..........",
    ".........klggfpggggwatk.........",
    "........klyygggggggatgyk........",
    ".......klgggyyggggggyygtk.......",
    "......klggggggyyyyyyggggtk......",
    ".....klggwrggggggggggwbggtk.....",
    "....klgggrmggggggggggbngggtk....",
    "...kkkkkkkkkkkkkkkkkkkkkkkkkk...",
    ".............kmmmmk.............",
    ".............kmmmmk.............",
    ".............kmmmmk.............",
    ".............kkkkkk.............",
};

// The same tree redrawn for 16 x 16, with single-pixel baubles and no
// garland on the top tier, so that it still reads at that size.
const PixelMap treeSmall = {
    ".......yy.......",
    ".....yyyyyy.....",
    "......oyyo......",
    ".......kk.......",
    "......klgk......",
    ".....klgrgk.....",
    "....kkggggkk....",
    ".....klgggk.....",
    "....klyyggrk....",
    "...klaggyyygk...",
    "..kkkggggggykk..",
    "....klrggggk....",
    "...klggybbggk...",
    "..klyygggggagk..",
    ".kkkkkkkkkkkkkk.",
    "......kmmk......",
};

// A hand pointing up with its index finger. The top pixel of the fingertip
// sits at column 12 of row 1, where the cursor's hot spot points.
const PixelMap hand = {
    "................................",
    "............kk..................",
    "...........kwwk.................",
    "...........kwwk.................",
    "...........kwwk.................",
    "...........kwwk.................",
    "...........kwwk.................",
    "...........kwwkkk...............",
    "...........kwwkwwkkk............",
    "...........kwwdwwkwwk...........",
    "...........kwwdwwdwwkkk.........",
    "...........kwwdwwdwwkwwk........",
    ".......kk..kwwdwwdwwdwwk........",
    "......kwwk.kwwdwwdwwdwsk........",
    "......kwwwkkwsdwsdwsdwsk........",
    ".......kwwwdwwwwwwwwwwsk........",
    "........kwwwdwwwwwwwwwsk........",
    "........kwwwwwwwwwwwwwsk........",
    ".........kwwwwwwwwwwwssk........",
    ".........kwwwwwwwwwwwsk.........",
    "..........kwwwwwwwwwwsk.........",
    "..........kwwwwwwwwwssk.........",
    "..........kwwwwwwwwwsk..........",
    "..........kwwwwwwwwwsk..........",
    ".........knbbbbbbbbbbnk.........",
    ".........knbbbbbbbbbbnk.........",
    ".........knbbbbbbbbbbnk.........",
    ".........knbbbbbbbbbbnk.........",
    ".........knbbbbbbbbbnnk.........",
    ".........knnbbbbbbnnnnk.........",
    ".........kkkkkkkkkkkkkk.........",
    "................................",
};

constexpr int handHotSpotX = 12;
constexpr int handHotSpotY = 1;

void put16(Bytes& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Each row of a device-independent bitmap is padded to a whole number of
// 32-bit words.
std::size_t rowStride(int width, int bitsPerPixel)
{
    return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Turns a pixel map into one icon image: header, palette, 4-bit colour
// bitmap and 1-bit mask, both stored bottom row first.
Bytes encodeImage(const PixelMap& map)
{
    const int size = static_cast<int>(map.size());
    for (std::string_view row : map) {
        if (static_cast<int>(row.size()) != size)
            throw std::logic_error("pixel map is not square");
    }
    const std::size_t colourStride = rowStride(size, 4);
    const std::size_t maskStride = rowStride(size, 1);
    Bytes colour(colourStride * static_cast<std::size_t>(size), 0);
    Bytes mask(maskStride * static_cast<std::size_t>(size), 0);
    for (int y = 0; y < size; ++y) {
        const std::size_t storedRow = static_cast<std::size_t>(size - 1 - y);
        for (int x = 0; x < size; ++x) {
            const char letter = map[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const auto column = static_cast<std::size_t>(x);
            if (letter == '.') {
                // Mask set over black leaves the screen as it is.
                mask[storedRow * maskStride + column / 8] |= static_cast<std::uint8_t>(0x80 >> (column % 8));
                continue;
            }
            const std::size_t index = paletteIndex(letter);
            const int shift = column % 2 == 0 ? 4 : 0;
            colour[storedRow * colourStride + column / 2] |= static_cast<std::uint8_t>(index << shift);
        }
    }

    Bytes image;
    put32(image, 40);
    put32(image, static_cast<std::uint32_t>(size));
    // The height counts the colour bitmap and the mask together.
    put32(image, static_cast<std::uint32_t>(2 * size));
    put16(image, 1);
    put16(image, 4);
    put32(image, 0);
    put32(image, static_cast<std::uint32_t>(colour.size() + mask.size()));
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    for (const Rgb& entry : palette) {
        image.push_back(entry.blue);
        image.push_back(entry.green);
        image.push_back(entry.red);
        image.push_back(0);
    }
    image.insert(image.end(), colour.begin(), colour.end());
    image.insert(image.end(), mask.begin(), mask.end());
    return image;
}

constexpr std::uint32_t headerSize = 6;
constexpr std::uint32_t entrySize = 16;

Bytes buildIcon()
{
    const std::array<Bytes, 2> images = {encodeImage(treeLarge), encodeImage(treeSmall)};
    const std::array<int, 2> sizes = {static_cast<int>(treeLarge.size()), static_cast<int>(treeSmall.size())};
    Bytes file;
    put16(file, 0);
    put16(file, 1);
    put16(file, static_cast<unsigned>(images.size()));
    std::uint32_t offset = headerSize + entrySize * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<std::uint8_t>(sizes[i]));
        file.push_back(static_cast<std::uint8_t>(sizes[i]));
        file.push_back(16);
        file.push_back(0);
        put16(file, 1);
        put16(file, 4);
        put32(file, static_cast<std::uint32_t>(images[i].size()));
        put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        file.insert(file.end(), image.begin(), image.end());
    return file;
}

Bytes buildCursor()
{
    // The hot spot must name the fingertip itself, with nothing above it.
    const auto spotRow = static_cast<std::size_t>(handHotSpotY);
    if (hand[spotRow][static_cast<std::size_t>(handHotSpotX)] == '.')
        throw std::logic_error("the hot spot falls on a transparent pixel");
    for (std::size_t y = 0; y < spotRow; ++y) {
        if (hand[y].find_first_not_of('.') != std::string_view::npos)
            throw std::logic_error("the hand reaches above its hot spot");
    }
    const Bytes image = encodeImage(hand);
    Bytes file;
    put16(file, 0);
    put16(file, 2);
    put16(file, 1);
    file.push_back(static_cast<std::uint8_t>(hand.size()));
    file.push_back(static_cast<std::uint8_t>(hand.size()));
    // A cursor leaves the colour count at 0 and keeps its hot spot where an
    // icon keeps planes and bit count.
    file.push_back(0);
    file.push_back(0);
    put16(file, handHotSpotX);
    put16(file, handHotSpotY);
    put32(file, static_cast<std::uint32_t>(image.size()));
    put32(file, headerSize + entrySize);
    file.insert(file.end(), image.begin(), image.end());
    return file;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes, std::size_t expectedSize)
{
    if (bytes.size() != expectedSize) {
        throw std::logic_error(path.filename().string() + " came out " + std::to_string(bytes.size()) +
                               " bytes long instead of " + std::to_string(expectedSize));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void writePng(const std::filesystem::path& path, int size)
{
    const Bytes rgba = drawTreeIcon(size);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool png = argc == 4 && std::string_view(argv[1]) == "--png";
    if (argc != 2 && !png) {
        std::cerr << "usage: lumaret-genicons <outdir>\n"
                     "       lumaret-genicons --png SIZE OUT.png\n";
        return 2;
    }
    try {
        if (png) {
            const int size = std::stoi(argv[2]);
            if (size < 16 || size > 1024)
                throw std::invalid_argument("the size must be 16 to 1024 pixels");
            writePng(argv[3], size);
            return 0;
        }
        const std::filesystem::path outDir = argv[1];
        writeFile(outDir / "lumaret.ico", buildIcon(), 1078);
        writeFile(outDir / "exit.cur", buildCursor(), 766);
    } catch (const std::exception& error) {
        std::cerr << "lumaret-genicons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// lumaret-genpictures: draws the card's background and its slideshow
// pictures with cairo and writes them as baseline JFIF files with libjpeg.
//
//     lumaret-genpictures <outdir> [file ...]
//
// Why exact byte lengths: the card's design fixes every embedded picture by
// its pixel size, its density and the length of its file, as
// assets/AssetTable.h records them, so a picture is only right when its
// file has that very length. How they are reached: the output is
// deterministic (every random choice comes from a seeded generator of our
// own, and the JPEG encoder runs with fixed settings), and each file is
// searched to its length: the quality factor first, then the strength of a
// faint film grain, and as a last resort a fainter grain in one small dark
// corner of the picture. The grain is part of the look (it also keeps the
// gradients from banding), and it never rises above a few levels of 255.
//
// The program exits with a non-zero status when a file misses its length
// or cannot be written.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetTable.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/Scenes.h"

namespace {

using namespace pictures;

// Which scene makes which file, with the seed of its random choices and the
// grain it is drawn with. Element 8 carries element 5's file, so it has no
// line of its own.
struct SceneOfFile {
    std::string_view file;
    std::uint64_t seed;
    double grain;
    void (*draw)(Canvas&);
};

const SceneOfFile plan[] = {
    {"background.jpg", 0x5EED0001, 1.6, drawBackground},
    {"picball00.jpg", 0x5EED0100, 1.4, drawTree},
    {"picball01.jpg", 0x5EED0101, 1.4, drawSnowman},
    {"picball02.jpg", 0x5EED0102, 1.2, drawCandles},
    {"picball03.jpg", 0x5EED0103, 1.4, drawPomegranate},
    {"picball04.jpg", 0x5EED0104, 1.6, drawKaravaki},
    {"picball05.jpg", 0x5EED0105, 1.2, drawVasilopita},
    {"picball06.jpg", 0x5EED0106, 1.2, drawGifts},
    {"picball07.jpg", 0x5EED0107, 1.4, drawBells},
    {"picball09.jpg", 0x5EED0109, 1.4, drawLantern},
    {"picball10.jpg", 0x5EED0110, 1.2, drawAngel},
    {"picball11.jpg", 0x5EED0111, 1.0, drawVillage},
    {"picball12.jpg", 0x5EED0112, 1.2, drawWreath},
    {"picball13.jpg", 0x5EED0113, 1.2, drawFireworks},
    {"picball14.jpg", 0x5EED0114, 1.2, drawOrnaments},
    {"picball15.jpg", 0x5EED0115, 1.0, drawSleigh},
    {"picball16.jpg", 0x5EED0116, 1.4, drawGingerbread},
    {"picball17.jpg", 0x5EED0117, 1.4, drawCookies},
};

// The table's row for a file of the plan, or null when the table has none.
const assets::Picture* rowOf(std::string_view file)
{
    if (assets::backgroundPicture.file == file) return &assets::backgroundPicture;
    for (const assets::Picture& p : assets::picballPictures)
        if (p.file == file && p.reuses < 0) return &p;
    return nullptr;
}

// The table and the plan must name the same files, each once.
bool planCoversTable()
{
    std::set<std::string_view> planned, tabled{assets::backgroundPicture.file};
    for (const SceneOfFile& s : plan) planned.insert(s.file);
    for (const assets::Picture& p : assets::picballPictures) tabled.insert(p.file);
    if (planned == tabled && planned.size() == std::size(plan)) return true;
    std::cerr << "lumaret-genpictures: the plan and assets/AssetTable.h name different files\n";
    return false;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    std::cerr << "lumaret-genpictures: cannot write " << path.string() << "\n";
    return false;
}

// Draws, fits and writes one file; false when it missed its length or
// could not be written.
bool make(const SceneOfFile& scene, const std::filesystem::path& outdir)
{
    const assets::Picture& p = *rowOf(scene.file);
    const Fitted best = drawAndFit({&p, scene.seed, scene.grain, scene.draw});
    const bool written = writeFile(outdir / std::string(p.file), best.bytes);
    const long diff = static_cast<long>(best.bytes.size()) - static_cast<long>(p.bytes);
    std::printf("%-16s %4dx%-4d %3d dpi  %7zu bytes (target %7zu, %+ld)  quality %3d  grain %.4f  trim %.4f (patch %d)  %d encodes\n",
                std::string(p.file).c_str(), p.width, p.height, p.dpi, best.bytes.size(), p.bytes, diff, best.quality,
                best.grain, best.trim, best.patch, best.encodes);
    return written && diff == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: lumaret-genpictures <outdir> [file ...]\n";
        return 2;
    }
    if (!planCoversTable()) return 1;
    const std::filesystem::path outdir = argv[1];
    const std::set<std::string_view> only(argv + 2, argv + argc);
    std::error_code error;
    std::filesystem::create_directories(outdir, error);
    int failures = 0;
    for (const SceneOfFile& scene : plan)
        if ((only.empty() || only.count(scene.file) != 0) && !make(scene, outdir)) ++failures;
    if (failures == 0) return 0;
    std::fprintf(stderr, "lumaret-genpictures: %d file(s) missed their byte length or were not written\n", failures);
    return 1;
}

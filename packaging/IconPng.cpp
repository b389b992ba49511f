// lumaret-iconpng ICO INDEX OUT.png: writes one image of a Windows icon as
// a PNG, for the desktop's icon theme. Runs at build time.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "toolkit/IconFile.h"
#include "toolkit/RuntimeError.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: lumaret-iconpng ICO INDEX OUT.png\n");
        return 2;
    }
    // The stream is read to its end in one go; INDEX passes through atoi, so text that is not a
    // number picks image 0.
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        toolkit::IconFile icon(bytes);
        toolkit::IconPixels image = icon.decode(static_cast<std::size_t>(std::atoi(argv[2])));
        // The surface borrows image.pixels without copying them, four bytes a pixel, so a
        // 32-pixel-wide row spans 128 bytes; image must outlive the surface, which it does until
        // the surface is freed below.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                                  image.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface || IMG_SavePNG(surface, argv[3]) != 0) {
            std::fprintf(stderr, "lumaret-iconpng: %s\n", SDL_GetError());
            return 1;
        }
        SDL_FreeSurface(surface);
    } catch (const toolkit::RuntimeError& error) {
        std::fprintf(stderr, "lumaret-iconpng: %s\n", error.report().c_str());
        return 1;
    }
    return 0;
}

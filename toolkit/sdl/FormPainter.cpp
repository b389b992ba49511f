#include "toolkit/sdl/FormPainter.h"

#include <algorithm>

#include "toolkit/Form.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/sdl/Cp1253.h"
#include "toolkit/sdl/LabelFont.h"
#include "toolkit/sdl/SdlPicture.h"

namespace toolkit::sdl {

namespace {

// What shows where a form has no picture or the client area is larger than
// it: the classic button-face grey that windows are filled with.
constexpr SDL_Color formBackColor{212, 208, 200, 255};

// A colour with the high bit set names a system colour; the only one a
// label defaults to is the button text colour, black.
SDL_Color colorOf(std::uint32_t bgr)
{
    if (bgr & 0x80000000u)
        return {0, 0, 0, 255};
    return {static_cast<Uint8>(bgr & 0xFF), static_cast<Uint8>((bgr >> 8) & 0xFF),
            static_cast<Uint8>((bgr >> 16) & 0xFF), 255};
}

SDL_Rect toSdl(const PixelRect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    int left = std::max(a.x, b.x);
    int top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width);
    int bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

PixelRect boundingBox(const PixelRect& a, const PixelRect& b)
{
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width);
    int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

void blit(SDL_Surface* source, SDL_Surface* target, int x, int y)
{
    SDL_Rect place{x, y, 0, 0};
    if (SDL_BlitSurface(source, nullptr, target, &place) != 0)
        raiseError(ErrorCode::OutOfMemory, SDL_GetError());
}

}  // namespace

FormPainter::FormPainter(const Form& form) : form_(form)
{
    for (const auto& label : form.labels()) {
        Caption caption{label->pixelRect(), nullptr};
        std::string text = cp1253ToUtf8(label->description().captionCp1253);
        FontHandle font = openLabelFont(label->font());
        if (!text.empty()) {
            // Blended text keeps its coverage in alpha, so it is drawn
            // transparently over whatever lies below the label.
            caption.text.reset(TTF_RenderUTF8_Blended(font.get(), text.c_str(), colorOf(label->description().foreColor)));
            if (!caption.text)
                raiseError(ErrorCode::OutOfMemory, TTF_GetError());
        }
        captions_.push_back(std::move(caption));
    }
}

void FormPainter::paint(SDL_Surface* target, const PixelRect& area) const
{
    SDL_Rect clip = toSdl(area);
    SDL_SetClipRect(target, &clip);

    const Picture* background = form_.background();
    bool covered = background && area.x + area.width <= background->width() &&
                   area.y + area.height <= background->height();
    if (!covered)
        SDL_FillRect(target, &clip, SDL_MapRGB(target->format, formBackColor.r, formBackColor.g, formBackColor.b));
    if (background)
        blit(static_cast<const SdlPicture*>(background)->surfaceFor(*target->format), target, 0, 0);

    // Every picture this back end hands out is an SdlPicture.
    for (const auto& box : form_.pictureBoxes()) {
        if (!box->Visible())
            continue;
        PixelRect place = box->pixelRect();
        if (intersection(place, area).empty())
            continue;
        blit(static_cast<const SdlPicture&>(box->picture()).surfaceFor(*target->format), target, place.x, place.y);
    }

    for (const Caption& caption : captions_) {
        PixelRect visible = intersection(caption.box, area);
        if (!caption.text || visible.empty())
            continue;
        SDL_Rect labelClip = toSdl(visible);
        SDL_SetClipRect(target, &labelClip);
        blit(caption.text.get(), target, caption.box.x, caption.box.y);
    }
    SDL_SetClipRect(target, nullptr);
}

void FormPainter::releaseHiddenPictures() const
{
    for (const auto& box : form_.pictureBoxes())
        if (!box->Visible())
            static_cast<const SdlPicture&>(box->picture()).release();
}

std::vector<PixelRect> FormPainter::repaintAreas(std::vector<PixelRect> damage, ClientSize client)
{
    const PixelRect clientArea{0, 0, client.width, client.height};
    std::vector<PixelRect> areas;
    for (const PixelRect& rect : damage) {
        PixelRect area = intersection(rect, clientArea);
        if (area.empty())
            continue;
        // Merging can make a box overlap one kept earlier, so each merge
        // starts the comparison again.
        for (std::size_t i = 0; i < areas.size();) {
            if (intersection(areas[i], area).empty()) {
                ++i;
                continue;
            }
            area = boundingBox(areas[i], area);
            areas.erase(areas.begin() + static_cast<long>(i));
            i = 0;
        }
        areas.push_back(area);
    }
    return areas;
}

}  // namespace toolkit::sdl

/*
 * Pixel rectangle arithmetic for repainting. Intersection and bounding box are the building
 * blocks, subtract splits an area around a hole into bands that do not overlap, and repaintAreas
 * turns a damage list into boxes that do not overlap, inside the client area.
 */
#include "toolkit/Geometry.h"

#include <algorithm>

namespace toolkit {

PixelRect intersection(const PixelRect& a, const PixelRect& b)
{
    int left = std::max(a.x, b.x);
    int top = std::max(a.y, b.y);
    int right = std::min(a.right(), b.right());
    int bottom = std::min(a.bottom(), b.bottom());
    // Rectangles that do not overlap give the overlap's corner with zero size; e.g. {0,0,5,5} and
    // {10,0,5,5} give {10,0,0,0}.
    if (right <= left || bottom <= top)
        return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

PixelRect boundingBox(const PixelRect& a, const PixelRect& b)
{
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(a.right(), b.right());
    int bottom = std::max(a.bottom(), b.bottom());
    return {left, top, right - left, bottom - top};
}

std::vector<PixelRect> subtract(const PixelRect& area, const PixelRect& hole)
{
    PixelRect cut = intersection(area, hole);
    if (cut.empty())
        return area.empty() ? std::vector<PixelRect>{} : std::vector<PixelRect>{area};
    // Bands above and below span the whole width and the side bands only the hole's height, so
    // none overlap; e.g. area {0,0,10,10} minus {2,3,4,4} leaves {0,0,10,3}, {0,7,10,3}, {0,3,2,4}
    // and {6,3,4,4}.
    const PixelRect bands[] = {
        {area.x, area.y, area.width, cut.y - area.y},
        {area.x, cut.bottom(), area.width, area.bottom() - cut.bottom()},
        {area.x, cut.y, cut.x - area.x, cut.height},
        {cut.right(), cut.y, area.right() - cut.right(), cut.height},
    };
    std::vector<PixelRect> rest;
    for (const PixelRect& band : bands)
        if (!band.empty())
            rest.push_back(band);
    return rest;
}

std::vector<PixelRect> repaintAreas(const std::vector<PixelRect>& damage, ClientSize client)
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
            // Rectangles that merely touch do not intersect and stay apart. Merged ones grow to
            // their bounding box, which can take in pixels neither covered, but it stays inside
            // the client area since both parts were cut to it.
            area = boundingBox(areas[i], area);
            areas.erase(areas.begin() + static_cast<long>(i));
            i = 0;
        }
        areas.push_back(area);
    }
    return areas;
}

}  // namespace toolkit

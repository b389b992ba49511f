#pragma once

#include <vector>

namespace toolkit {

// A rectangle in screen pixels, relative to the client area.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < right() && py < bottom(); }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct ClientSize {
    int width = 0;
    int height = 0;
};

// The room the window system's frame takes around the client area, in pixels.
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Empty (zero width or height) where the two do not overlap.
PixelRect intersection(const PixelRect& a, const PixelRect& b);

PixelRect boundingBox(const PixelRect& a, const PixelRect& b);

// What is left of area once hole is cut out of it: at most four bands
// (above, below, left and right of the hole), none of them empty.
std::vector<PixelRect> subtract(const PixelRect& area, const PixelRect& hole);

// The areas to repaint for a list of changed rectangles: overlapping ones
// merged, since a picture's old and new places overlap almost entirely,
// and all of them cut to the client area.
std::vector<PixelRect> repaintAreas(const std::vector<PixelRect>& damage, ClientSize client);

}  // namespace toolkit

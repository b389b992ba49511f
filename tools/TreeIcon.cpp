#include "tools/TreeIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>

#include "tools/Palette16.h"

namespace {

// Shapes are laid out on the 32-unit grid of the 32 x 32 pixel map, so each
// part sits where the small icon has it.
constexpr double gridSize = 32.0;

struct Point {
    double x, y;
};

using Polygon = std::vector<Point>;
using Shape = std::function<bool(Point)>;

struct Layer {
    Shape shape;
    char colour;
};

bool insidePolygon(const Polygon& polygon, Point p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The part of a polygon at least insets[i] away from its edge i (the edge
// from corner i to corner i + 1). A larger inset on one edge leaves a strip
// along it for the layer below to show.
Shape insetPolygon(Polygon polygon, std::vector<double> insets)
{
    return [polygon = std::move(polygon), insets = std::move(insets)](Point p) {
        if (!insidePolygon(polygon, p))
            return false;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            if (distanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]) < insets[i % insets.size()])
                return false;
        }
        return true;
    };
}

Shape disc(Point centre, double radius)
{
    return [=](Point p) { return std::hypot(p.x - centre.x, p.y - centre.y) <= radius; };
}

// A garland: a quadratic curve of the given width, kept within its tier.
Shape garland(Point from, Point control, Point to, double width, Shape within)
{
    Polygon line;
    constexpr int steps = 32;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double u = 1.0 - t;
        line.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                        u * u * from.y + 2 * u * t * control.y + t * t * to.y});
    }
    return [line = std::move(line), width, within = std::move(within)](Point p) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (distanceToSegment(p, line[i], line[i + 1]) <= width / 2)
                return within(p);
        }
        return false;
    };
}

constexpr double outline = 0.7;
constexpr double edgeLight = 0.9;

// A tier of the tree: apex, right and left corners of its base. It is
// outlined in black, lit lime along its left edge and shaded teal along its
// right one.
struct Tier {
    Point apex;
    double baseY;
    double halfBase;

    Polygon corners() const
    {
        return {apex, {apex.x + halfBase, baseY}, {apex.x - halfBase, baseY}};
    }
    Shape green() const { return insetPolygon(corners(), {outline + edgeLight, outline, outline + edgeLight}); }
};

constexpr std::array<Tier, 3> tiers = {{
    {{16.0, 6.0}, 13.0, 7.0},
    {{16.0, 9.0}, 20.0, 10.5},
    {{16.0, 14.0}, 28.0, 13.5},
}};

// Black under everything, then the lower tiers' green before the upper
// ones', so that each tier hangs over the next with only its overhang
// outlined.
void addTiers(std::vector<Layer>& layers)
{
    for (const Tier& tier : tiers)
        layers.push_back({insetPolygon(tier.corners(), {0.0}), 'k'});
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
        layers.push_back({insetPolygon(tier->corners(), {outline}), 't'});
        layers.push_back({insetPolygon(tier->corners(), {outline + edgeLight, outline, outline}), 'l'});
        layers.push_back({tier->green(), 'g'});
    }
}

void addTrunk(std::vector<Layer>& layers)
{
    const Polygon trunk = {{13.0, 26.0}, {19.0, 26.0}, {19.0, 31.6}, {13.0, 31.6}};
    layers.push_back({insetPolygon(trunk, {0.0}), 'k'});
    layers.push_back({insetPolygon(trunk, {outline}), 'm'});
}

void addGarlands(std::vector<Layer>& layers)
{
    layers.push_back({garland({10.0, 15.0}, {17.0, 19.6}, {23.5, 15.2}, 1.1, tiers[1].green()), 'y'});
    layers.push_back({garland({7.5, 21.6}, {16.0, 27.0}, {25.0, 21.6}, 1.1, tiers[2].green()), 'y'});
}

// A bauble: its colour, a darker crescent below right and a white glint.
struct Bauble {
    Point centre;
    char colour;
    char shade;
};

void addBaubles(std::vector<Layer>& layers)
{
    constexpr double radius = 1.15;
    constexpr std::array<Bauble, 8> baubles = {{
        {{16.0, 10.0}, 'r', 'm'},
        {{17.0, 14.0}, 'a', 't'},
        {{12.0, 18.0}, 'b', 'n'},
        {{21.0, 18.8}, 'r', 'm'},
        {{14.0, 21.2}, 'f', 'p'},
        {{20.0, 22.0}, 'a', 't'},
        {{10.0, 25.8}, 'r', 'm'},
        {{22.0, 25.8}, 'b', 'n'},
    }};
    for (const Bauble& bauble : baubles) {
        const Point c = bauble.centre;
        layers.push_back({disc(c, radius), bauble.shade});
        layers.push_back({disc({c.x - 0.2 * radius, c.y - 0.2 * radius}, 0.8 * radius), bauble.colour});
        layers.push_back({disc({c.x - 0.4 * radius, c.y - 0.4 * radius}, 0.28 * radius), 'w'});
    }
}

// The star, wider than it is tall like the pixel map's, yellow inside an
// olive rim.
void addStar(std::vector<Layer>& layers)
{
    const Point centre = {16.0, 4.4};
    Polygon star;
    for (int i = 0; i < 10; ++i) {
        const double angle = std::numbers::pi * i / 5.0;
        const double radius = i % 2 == 0 ? 1.0 : 0.46;
        star.push_back({centre.x + 6.0 * radius * std::sin(angle), centre.y - 4.6 * radius * std::cos(angle)});
    }
    layers.push_back({insetPolygon(star, {0.0}), 'o'});
    layers.push_back({insetPolygon(star, {0.65}), 'y'});
}

std::vector<Layer> treeLayers()
{
    std::vector<Layer> layers;
    addTrunk(layers);
    addTiers(layers);
    addGarlands(layers);
    addBaubles(layers);
    addStar(layers);
    return layers;
}

}  // namespace

std::vector<std::uint8_t> drawTreeIcon(int size)
{
    const std::vector<Layer> layers = treeLayers();
    // Each pixel is the average of a grid of samples, which smooths the
    // edges the same way on every run. Large pixels need fewer samples for
    // the same smoothness, since an edge crosses fewer of them.
    const int samples = size >= 128 ? 4 : 8;
    const double unitsPerPixel = gridSize / size;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int covered = 0;
            std::array<int, 3> sum = {0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const Point p = {(x + (sx + 0.5) / samples) * unitsPerPixel,
                                     (y + (sy + 0.5) / samples) * unitsPerPixel};
                    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
                        if (!layer->shape(p))
                            continue;
                        const Rgb colour = palette[paletteIndex(layer->colour)];
                        sum[0] += colour.red;
                        sum[1] += colour.green;
                        sum[2] += colour.blue;
                        ++covered;
                        break;
                    }
                }
            }
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                                         static_cast<std::size_t>(x)) * 4];
            if (covered > 0) {
                for (std::size_t i = 0; i < 3; ++i)
                    pixel[i] = static_cast<std::uint8_t>((sum[i] + covered / 2) / covered);
            }
            pixel[3] = static_cast<std::uint8_t>((covered * 255 + samples * samples / 2) / (samples * samples));
        }
    }
    return rgba;
}

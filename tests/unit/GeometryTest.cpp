/*
 * Checks the toolkit's rectangle helpers on table-driven cases: the intersection and bounding box
 * of two rectangles, the bands left when one rectangle is cut out of another, and the merging and
 * clipping of damage rectangles into repaint areas. Rectangles are given as x, y, width, height,
 * and each table row carries both the inputs and the exact expected result.
 */
#include <vector>

#include <gtest/gtest.h>

#include "toolkit/Geometry.h"

using toolkit::ClientSize;
using toolkit::PixelRect;

namespace {

TEST(Geometry, IntersectionAndBoundingBox)
{
    struct Case {
        PixelRect a;
        PixelRect b;
        PixelRect both;
        PixelRect box;
    };
    const Case cases[] = {
        // Overlapping, one inside the other, touching edges, apart.
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {10, 0, 5, 10}, {10, 0, 0, 0}, {0, 0, 15, 10}},
        {{-20, -20, 5, 5}, {10, 10, 5, 5}, {10, 10, 0, 0}, {-20, -20, 35, 35}},
    };
    for (const Case& c : cases) {
        PixelRect both = toolkit::intersection(c.a, c.b);
        // An empty intersection is checked only for emptiness, so its coordinates are left free;
        // touching edges count as empty, as in the third row, where one rectangle starts at x 10
        // just where the other ends.
        EXPECT_EQ(both.empty(), c.both.empty());
        if (!c.both.empty()) {
            EXPECT_EQ(both, c.both);
        }
        // The box spans both rectangles: in the last row it runs from -20 to 10 + 5 = 15, so it is
        // 35 wide and 35 high.
        EXPECT_EQ(toolkit::boundingBox(c.a, c.b), c.box);
    }
}

TEST(Geometry, SubtractLeavesTheBandsAroundTheHole)
{
    struct Case {
        const char* what;
        PixelRect hole;
        std::vector<PixelRect> rest;
    };
    const PixelRect area{0, 0, 100, 50};
    const Case cases[] = {
        {"hole inside", {10, 20, 30, 10}, {{0, 0, 100, 20}, {0, 30, 100, 20}, {0, 20, 10, 10}, {40, 20, 60, 10}}},
        // A picture moved one step down and right: an L of two bands.
        {"hole at the bottom right", {15, 15, 85, 35}, {{0, 0, 100, 15}, {0, 15, 15, 35}}},
        {"hole covering all", {-5, -5, 200, 200}, {}},
        {"hole beside", {100, 0, 10, 10}, {area}},
    };
    // Vector equality fixes the order as well: the full-width band above the hole, the one below,
    // then the pieces left and right of it; a hole at x 100 only touches the area's right edge and
    // leaves the whole area.
    for (const Case& c : cases)
        EXPECT_EQ(toolkit::subtract(area, c.hole), c.rest) << c.what;
}

TEST(Geometry, RepaintAreasMergeOverlapsAndCutToTheClient)
{
    struct Case {
        const char* what;
        std::vector<PixelRect> damage;
        std::vector<PixelRect> areas;
    };
    const ClientSize client{1007, 715};
    const Case cases[] = {
        {"a picture's old and new place", {{100, 100, 50, 50}, {110, 110, 50, 50}}, {{100, 100, 60, 60}}},
        {"apart", {{0, 0, 10, 10}, {500, 500, 10, 10}}, {{0, 0, 10, 10}, {500, 500, 10, 10}}},
        // The third joins the first two through their merged box.
        {"chained", {{0, 0, 10, 10}, {30, 0, 10, 10}, {5, 5, 30, 2}}, {{0, 0, 40, 10}}},
        {"partly outside", {{-40, -40, 50, 60}}, {{0, 0, 10, 20}}},
        {"wholly outside", {{-500, -500, 50, 50}, {1007, 0, 10, 10}}, {}},
        {"empty", {{10, 10, 0, 5}}, {}},
    };
    // Overlapping damage merges into its bounding box, 100 to 160 in the first row, and every area
    // is clipped to the 1007 x 715 client, so -40..10 by -40..20 becomes 10 x 20 at the origin and
    // a rectangle starting at x 1007 vanishes.
    for (const Case& c : cases)
        EXPECT_EQ(toolkit::repaintAreas(c.damage, client), c.areas) << c.what;
}

}  // namespace

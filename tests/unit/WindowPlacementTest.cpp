/*
 * Checks where placeWindow puts a 1007 by 715 window. It is centred on the screen where it fits,
 * and placed at the usable area's edge on an axis where it does not. On a second screen at x 1280,
 * it starts at that screen's origin.
 */
#include "toolkit/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>

using toolkit::PixelRect;
using toolkit::sdl::placeWindow;

namespace {

struct PlacementCase {
    const char* name;
    PixelRect screen;
    PixelRect usable;
    int expectedX;
    int expectedY;
};

// Lets gtest show a failing case by its name.
void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowPlacement : public testing::TestWithParam<PlacementCase> {};

// The card's client area is 1007 by 715.
TEST_P(WindowPlacement, CentresWithinReach)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(placeWindow(c.screen, c.usable, {1007, 715}), (PixelRect{c.expectedX, c.expectedY, 1007, 715}));
}

// Larger: (1280 − 1007) / 2 = 136.5 and (1024 − 715) / 2 = 154.5 give 136 and 154.
// PanelOffLargeScreen also gives 154, so centring uses the screen, not the usable area.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacement,
    testing::Values(
        PlacementCase{"Larger", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}, 136, 154},
        PlacementCase{"SameSize", {0, 0, 1007, 715}, {0, 0, 1007, 715}, 0, 0},
        PlacementCase{"Vga", {0, 0, 640, 480}, {0, 0, 640, 480}, 0, 0},
        PlacementCase{"Svga", {0, 0, 800, 600}, {0, 0, 800, 600}, 0, 0},
        PlacementCase{"NarrowOnly", {0, 0, 800, 1024}, {0, 0, 800, 1024}, 0, 154},
        PlacementCase{"TopPanel", {0, 0, 800, 600}, {0, 24, 800, 576}, 0, 24},
        PlacementCase{"PanelOffLargeScreen", {0, 0, 1280, 1024}, {0, 24, 1280, 1000}, 136, 154},
        PlacementCase{"SecondMonitor", {1280, 0, 640, 480}, {1280, 0, 640, 480}, 1280, 0}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

}  // namespace

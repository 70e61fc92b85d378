// The scale the desktop shows the layer at, and the mapping of coordinates
// between the desktop's pixels and the layer's.
#include "win/display/DisplayScale.h"

#include <gtest/gtest.h>

namespace {

using namespace win::display;

TEST(DisplayScale, TheSettingWinsWhenItIsAScaleElseTheScreensDensityDecides)
{
    const struct {
        const char* setting;
        float dpi;
        int scale;
    } cases[] = {
        {"1", 288.0f, 1},  {"2", 96.0f, 2},    {" 2\t", 96.0f, 2}, // written explicitly
        {"", 96.0f, 1},    {"", 191.9f, 1},    {"", 192.0f, 2},    // from the screen
        {"", 0.0f, 1},                                             // a screen that reports no density
        {"3", 96.0f, 1},   {"0", 200.0f, 2},   {"auto", 220.0f, 2}, {"22", 96.0f, 1}, // not a scale
    };
    for (const auto& c : cases)
        EXPECT_EQ(scale_from_setting(c.setting, c.dpi), c.scale) << '"' << c.setting << "\" at " << c.dpi << " dpi";
}

TEST(DisplayScale, EveryDesktopPixelOfABlockIsItsLayerPixel)
{
    const struct {
        int desktop, scale, layer;
    } cases[] = {
        {0, 1, 0},   {7, 1, 7},    {-5, 1, -5},
        {0, 2, 0},   {1, 2, 0},    {2, 2, 1},   {639, 2, 319}, {640, 2, 320},
        {-1, 2, -1}, {-2, 2, -1},  {-3, 2, -2}, // left of or above the screen's origin
    };
    for (const auto& c : cases)
        EXPECT_EQ(to_layer(c.desktop, c.scale), c.layer) << c.desktop << " at scale " << c.scale;
    for (int scale = 1; scale <= kMaxDisplayScale; ++scale)
        for (int layer = -3; layer <= 3; ++layer)
            for (int inside = 0; inside < scale; ++inside)
                EXPECT_EQ(to_layer(to_desktop(layer, scale) + inside, scale), layer) << layer << " at scale " << scale;
}

} // namespace

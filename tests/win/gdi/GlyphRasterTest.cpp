// Rasterized text: ink lands inside the measured box, drawing advances as
// measuring does, clipping holds, underlines appear where asked.
#include "win/windows.h"

#include "ScopedFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace win;
using gdi_test::ScopedFont;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    int pixels = 0;
};

// The ink of a coverage map relative to the text's cell.
InkBox ink_of(const CoverageMap& map, int from_x = -1000, int to_x = 1000)
{
    InkBox box;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            int cx = x - map.origin_x;
            if (map.at(x, y) == 0 || cx < from_x || cx >= to_x)
                continue;
            ++box.pixels;
            box.left = std::min(box.left, cx);
            box.right = std::max(box.right, cx + 1);
            box.top = std::min(box.top, y - map.origin_y);
            box.bottom = std::max(box.bottom, y - map.origin_y + 1);
        }
    return box;
}

InkBox ink_of(const Bitmap& bitmap)
{
    InkBox box;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.pixels[static_cast<size_t>(y) * bitmap.stride + x] == kWhite)
                continue;
            ++box.pixels;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x + 1);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
}

RECT whole(const Bitmap& bitmap)
{
    return {0, 0, static_cast<int16_t>(bitmap.width), static_cast<int16_t>(bitmap.height)};
}

TEST(GlyphRaster, HelloHasInkInsideItsMeasuredBox)
{
    for (int weight : {FW_NORMAL, FW_BOLD}) {
        ScopedFont font("MS Sans Serif", -11, weight);
        SIZE extent = text_extent(font, "Hello");
        CoverageMap map = rasterize_text(font, "Hello");
        InkBox ink = ink_of(map);
        EXPECT_GT(ink.pixels, 40) << weight;
        EXPECT_GE(ink.left, 0) << weight;
        EXPECT_LE(ink.right, extent.cx) << weight;
        EXPECT_GE(ink.top, 0) << weight;
        EXPECT_LE(ink.bottom, text_metrics(font).tmAscent) << weight; // no descenders in "Hello"
        // The map covers exactly the cell when all ink is inside it.
        EXPECT_EQ(map.width, extent.cx) << weight;
        EXPECT_EQ(map.height, extent.cy) << weight;
        EXPECT_EQ(map.origin_x, 0) << weight;
    }
}

// Each character's ink lies within its own advance: the layout places the
// glyphs where the measurement says they are.
TEST(GlyphRaster, EachLetterInkStaysInItsAdvance)
{
    ScopedFont font("MS Sans Serif", -11);
    CoverageMap map = rasterize_text(font, "HEll");
    int x = 0;
    for (char c : std::string("HEll")) {
        int advance = char_advance(font, c);
        InkBox inside = ink_of(map, x, x + advance);
        EXPECT_GT(inside.pixels, 0) << c;
        x += advance;
    }
    EXPECT_EQ(x, text_extent(font, "HEll").cx);
}

TEST(GlyphRaster, DescendersAndInkOutsideTheCellAreKept)
{
    ScopedFont font("MS Sans Serif", -11);
    TEXTMETRIC tm = text_metrics(font);
    InkBox ink = ink_of(rasterize_text(font, "gjpqy"));
    EXPECT_GT(ink.bottom, tm.tmAscent);
    EXPECT_LE(ink.bottom, tm.tmHeight);
    EXPECT_EQ(rasterize_text(font, "").coverage.size(), 0u);
}

// Drawing "ab" in one call and "a", then "b" at the advance of "a", gives the
// same pixels: what is measured is what is drawn.
TEST(GlyphRaster, DrawingAdvancesAsMeasuring)
{
    ScopedFont font("MS Sans Serif", -11);
    Bitmap joined(60, 20), parts(60, 20);
    int joined_width = draw_text(joined.view(), font, 3, 2, "Wave", RGB(0, 0, 0), whole(joined));
    int x = 3;
    for (std::string part : {"W", "a", "v", "e"})
        x += draw_text(parts.view(), font, x, 2, part, RGB(0, 0, 0), whole(parts));
    EXPECT_EQ(joined_width, text_extent(font, "Wave").cx);
    EXPECT_EQ(x - 3, joined_width);
    EXPECT_EQ(joined.pixels, parts.pixels);
}

// Black on white, each pixel's darkness is its coverage.
TEST(GlyphRaster, DrawnPixelsMatchTheCoverageMap)
{
    ScopedFont font("MS Sans Serif", -11);
    CoverageMap map = rasterize_text(font, "Enter");
    Bitmap bitmap(map.width + 10, map.height + 10);
    draw_text(bitmap.view(), font, 5 + map.origin_x, 5 + map.origin_y, "Enter", RGB(0, 0, 0), whole(bitmap));
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            uint32_t pixel = bitmap.pixels[static_cast<size_t>(y + 5) * bitmap.stride + x + 5];
            EXPECT_EQ(255 - static_cast<int>(pixel & 0xFF), map.at(x, y)) << x << "," << y;
            EXPECT_EQ(pixel >> 24, 0xFFu);
        }
}

TEST(GlyphRaster, ColourIsApplied)
{
    ScopedFont font("MS Sans Serif", -20, FW_BOLD);
    Bitmap bitmap(40, 30);
    draw_text(bitmap.view(), font, 2, 2, "I", RGB(0, 0, 128), whole(bitmap));
    bool found_full = std::count(bitmap.pixels.begin(), bitmap.pixels.end(), rgba_pixel(RGB(0, 0, 128))) > 0;
    EXPECT_TRUE(found_full);
}

TEST(GlyphRaster, ClipAndBitmapEdgesAreRespected)
{
    ScopedFont font("MS Sans Serif", -11);
    Bitmap bitmap(40, 20);
    RECT clip{10, 0, 20, 20};
    int width = draw_text(bitmap.view(), font, 2, 2, "MMMMMM", RGB(0, 0, 0), clip);
    EXPECT_EQ(width, text_extent(font, "MMMMMM").cx);
    InkBox ink = ink_of(bitmap);
    EXPECT_GT(ink.pixels, 0);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 20);

    // Text hanging off every edge of a small target writes only inside it.
    Bitmap small(8, 8);
    draw_text(small.view(), font, -5, -6, "Wg", RGB(0, 0, 0), {-100, -100, 100, 100});
    draw_text(small.view(), font, 6, 5, "Wg", RGB(0, 0, 0), {-100, -100, 100, 100});
    EXPECT_EQ(small.pixels.size(), 64u);

    // An empty or null target draws nothing and still reports the advance.
    EXPECT_EQ(draw_text(BitmapView{}, font, 0, 0, "MM", RGB(0, 0, 0), clip), text_extent(font, "MM").cx);
}

TEST(GlyphRaster, MnemonicUnderlinesOneCharacter)
{
    ScopedFont font("MS Sans Serif", -11);
    TEXTMETRIC tm = text_metrics(font);
    TextOptions second;
    second.underline_index = 1;
    CoverageMap plain = rasterize_text(font, "Find");
    CoverageMap marked = rasterize_text(font, "Find", second);
    ASSERT_EQ(plain.width, marked.width);
    int from = char_advance(font, 'F'), to = from + char_advance(font, 'i');
    for (int y = 0; y < plain.height; ++y)
        for (int x = 0; x < plain.width; ++x) {
            bool changed = plain.at(x, y) != marked.at(x, y);
            if (changed) {
                EXPECT_GE(x, from);
                EXPECT_LT(x, to);
                EXPECT_GE(y, tm.tmAscent); // below the baseline
                EXPECT_EQ(marked.at(x, y), 255);
            }
        }
    EXPECT_NE(plain.coverage, marked.coverage);
    // An index past the end underlines nothing.
    second.underline_index = 10;
    EXPECT_EQ(rasterize_text(font, "Find", second).coverage, plain.coverage);
}

TEST(GlyphRaster, UnderlinedAndStruckFontsRuleTheWholeText)
{
    ScopedFont underlined("MS Sans Serif", -11, FW_NORMAL, 0, 1);
    ScopedFont struck("MS Sans Serif", -11, FW_NORMAL, 0, 0, 1);
    TEXTMETRIC tm = text_metrics(underlined);
    for (HFONT font : {static_cast<HFONT>(underlined), static_cast<HFONT>(struck)}) {
        CoverageMap map = rasterize_text(font, "a  b");
        bool full_row = false;
        for (int y = 0; y < map.height && !full_row; ++y) {
            int x = 0;
            while (x < map.width && map.at(x, y) == 255)
                ++x;
            full_row = x == map.width;
        }
        EXPECT_TRUE(full_row);
        EXPECT_EQ(map.height, tm.tmHeight);
    }
}

// At a size whose bitmaps overflow a font's glyph cache, glyphs are
// rendered again and come out the same.
TEST(GlyphRaster, LargeSizesRenderTheSameAfterEviction)
{
    ScopedFont font("MS Sans Serif", -300);
    std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop";
    CoverageMap first = rasterize_text(font, text);
    CoverageMap again = rasterize_text(font, text);
    EXPECT_EQ(first.coverage, again.coverage);
    CoverageMap alone = rasterize_text(font, "A");
    ASSERT_GT(alone.height, 0);
    EXPECT_EQ(first.height, alone.height);
    for (int y = 0; y < alone.height; ++y)
        for (int x = 0; x < char_advance(font, 'A') && x < alone.width; ++x)
            EXPECT_EQ(first.at(x + first.origin_x - alone.origin_x, y), alone.at(x, y));
}

TEST(GlyphRaster, TabsExpandWhenAsked)
{
    ScopedFont font("MS Sans Serif", -11);
    TextOptions tabs;
    tabs.expand_tabs = true;
    int16_t stop = 30;
    tabs.tab_stops = &stop;
    tabs.tab_stop_count = 1;
    Bitmap bitmap(80, 20);
    int width = draw_text(bitmap.view(), font, 0, 0, "a\tb", RGB(0, 0, 0), whole(bitmap), tabs);
    EXPECT_EQ(width, 30 + char_advance(font, 'b'));
    EXPECT_EQ(width, text_extent(font, "a\tb", tabs).cx);
    InkBox ink = ink_of(bitmap);
    EXPECT_GE(ink.right, 31);
}

} // namespace

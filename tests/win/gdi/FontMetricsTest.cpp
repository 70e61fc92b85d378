// CreateFont heights with Windows semantics and the metrics they give.
#include "win/windows.h"

#include "ScopedFont.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace win;
using gdi_test::ScopedDC;
using gdi_test::ScopedFont;

namespace {

struct HeightCase {
    const char* id;
    const char* face;
    int height;
    int weight;
    int pixel_size; // the em
    int tm_height;
    int ascent;
    int descent;
};

// Liberation Sans: win ascent 1854, descent 434 of 2048 units; the cell is
// ceil(ascent) + ceil(descent) of the em. DejaVu Sans: 1901 + 483.
const HeightCase kHeights[] = {
    {"eight_points", "MS Sans Serif", -11, FW_NORMAL, 11, 13, 10, 3},
    {"eight_points_bold", "MS Sans Serif", -11, FW_BOLD, 11, 13, 10, 3},
    {"cell_13_is_em_11", "MS Sans Serif", 13, FW_NORMAL, 11, 13, 10, 3},
    {"cell_14_is_em_12", "MS Sans Serif", 14, FW_NORMAL, 12, 14, 11, 3},
    {"cell_15_is_em_13", "MS Sans Serif", 15, FW_NORMAL, 13, 15, 12, 3},
    {"ten_points", "MS Sans Serif", -13, FW_NORMAL, 13, 15, 12, 3},
    {"lookup_heading", "MS Sans Serif", -10, FW_BOLD, 10, 13, 10, 3},
    {"default_height", "MS Sans Serif", 0, FW_NORMAL, 13, 15, 12, 3},
    {"dejavu_eight_points", "No Such Face", -11, FW_NORMAL, 11, 14, 11, 3},
};

class FontHeights : public testing::TestWithParam<HeightCase> {};

TEST_P(FontHeights, GiveTheCellOfTheEm)
{
    const HeightCase& c = GetParam();
    ScopedFont font(c.face, c.height, c.weight);
    TEXTMETRIC tm = text_metrics(font);
    EXPECT_EQ(font_match(font).pixel_size, c.pixel_size);
    EXPECT_EQ(tm.tmHeight, c.tm_height);
    EXPECT_EQ(tm.tmAscent, c.ascent);
    EXPECT_EQ(tm.tmDescent, c.descent);
    EXPECT_EQ(tm.tmInternalLeading, c.tm_height - c.pixel_size);
}

INSTANTIATE_TEST_SUITE_P(Heights, FontHeights, testing::ValuesIn(kHeights),
                         [](const testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.id); });

// A positive height is a cell height: the font is the largest whose cell
// still fits, checked against the em heights one above.
TEST(FontHeightsCell, PositiveHeightIsTheLargestFittingCell)
{
    for (int height = 2; height <= 60; ++height) {
        ScopedFont font("MS Sans Serif", height);
        int em = font_match(font).pixel_size;
        ScopedFont larger("MS Sans Serif", -(em + 1));
        EXPECT_LE(text_metrics(font).tmHeight, height) << "height " << height;
        EXPECT_GT(text_metrics(larger).tmHeight, height) << "height " << height;
    }
}

TEST(FontHeightsCell, PointsConvertAtNinetySixDpi)
{
    EXPECT_EQ(font_height_from_points(8), -11);
    EXPECT_EQ(font_height_from_points(10), -13);
    EXPECT_EQ(font_height_from_points(12), -16);
    EXPECT_EQ(font_height_from_points(0), 0);
}

// A height far beyond any screen is clamped, not rendered at that size.
TEST(FontHeightsCell, HugeHeightsAreClamped)
{
    ScopedFont huge("MS Sans Serif", -30000);
    ScopedFont overflow("MS Sans Serif", 1 << 20);
    EXPECT_LE(font_match(huge).pixel_size, 512);
    EXPECT_GT(font_match(huge).pixel_size, 100);
    EXPECT_LE(text_metrics(overflow).tmHeight, 32767);
    EXPECT_GT(text_extent(huge, "W").cx, 100);
}

TEST(FontWidths, WidthSetsTheAverageCharacterWidth)
{
    ScopedFont natural("MS Sans Serif", -11);
    ScopedFont narrow("MS Sans Serif", -11, FW_NORMAL, 0, 0, 0, 0, 3);
    ScopedFont wide("MS Sans Serif", -11, FW_NORMAL, 0, 0, 0, 0, 12);
    EXPECT_EQ(text_metrics(wide).tmAveCharWidth, 12);
    EXPECT_EQ(text_metrics(narrow).tmAveCharWidth, 3);
    EXPECT_EQ(text_metrics(wide).tmHeight, text_metrics(natural).tmHeight);
    EXPECT_GT(text_extent(wide, "Wide").cx, 1.5 * text_extent(natural, "Wide").cx);
}

TEST(FontTextMetrics, ReportTheRequestAndThePitch)
{
    ScopedFont sans("MS Sans Serif", -11, FW_BOLD, 1, 1, 1);
    ScopedFont mono("Courier New", -13);
    TEXTMETRIC tm = text_metrics(sans);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmItalic, 1);
    EXPECT_EQ(tm.tmUnderlined, 1);
    EXPECT_EQ(tm.tmStruckOut, 1);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    // Windows' inverted bit: set for variable pitch.
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE);

    TEXTMETRIC fixed = text_metrics(mono);
    EXPECT_FALSE(fixed.tmPitchAndFamily & TMPF_FIXED_PITCH);
    EXPECT_EQ(char_advance(mono, 'i'), char_advance(mono, 'W'));
    EXPECT_EQ(fixed.tmAveCharWidth, char_advance(mono, 'x'));
    EXPECT_EQ(text_metrics(ScopedFont("MS Sans Serif", -11, FW_DONTCARE)).tmWeight, FW_NORMAL);
}

TEST(FontTextMetrics, DeviceContextStartsWithTheSystemFont)
{
    ScopedDC dc;
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    TEXTMETRIC system = text_metrics(GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(std::memcmp(&tm, &system, sizeof tm), 0);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmHeight, 15);

    char face[LF_FACESIZE] = {};
    EXPECT_EQ(GetTextFace(dc, sizeof face, face), 6);
    EXPECT_STREQ(face, "System");
    EXPECT_EQ(GetTextFace(dc, 4, face), 3);
    EXPECT_STREQ(face, "Sys");
    EXPECT_FALSE(GetTextMetrics(dc, nullptr));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, 12345), 0);
}

TEST(FontTextMetrics, StockFontsAreAllUsable)
{
    const int kFonts[] = {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                          SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT};
    for (int index : kFonts) {
        HGDIOBJ font = GetStockObject(index);
        ASSERT_NE(font, 0) << index;
        EXPECT_GT(text_metrics(font).tmHeight, 10) << index;
        EXPECT_GT(text_extent(font, "Stock").cx, 10) << index;
    }
    EXPECT_EQ(font_match(GetStockObject(DEFAULT_GUI_FONT)).family, "Liberation Sans");
    EXPECT_EQ(font_match(GetStockObject(ANSI_FIXED_FONT)).family, "Liberation Mono");
    EXPECT_EQ(GetStockObject(9), 0);
    EXPECT_EQ(GetStockObject(-1), 0);
    EXPECT_EQ(GetStockObject(18), 0);
}

} // namespace

// Dialog base units: what the dialog manager lays templates out with.
#include "win/windows.h"

#include "ScopedFont.h"

#include <gtest/gtest.h>

using namespace win;
using gdi_test::ScopedDC;
using gdi_test::ScopedFont;

namespace {

struct UnitsCase {
    const char* id;
    const char* face;
    int points;
    bool bold;
    int cx, cy;
};

// 8-point MS Sans Serif is Liberation Sans at 11 pixels: 6 x 13, the
// classic units. Its bold face is wider (354 pixels for the 52 letters,
// 13 per pair of letters), so bold dialogs measure 7 x 13. The DejaVu Sans
// fallback is wider and taller.
const UnitsCase kUnits[] = {
    {"ms_sans_serif_8", "MS Sans Serif", 8, false, 6, 13},
    {"ms_sans_serif_8_bold", "MS Sans Serif", 8, true, 7, 13},
    {"helv_8", "Helv", 8, false, 6, 13},
    {"liberation_sans_8", "Liberation Sans", 8, false, 6, 13},
    {"ms_sans_serif_10", "MS Sans Serif", 10, false, 8, 15},
    {"fallback_8", "No Such Face", 8, false, 7, 14},
};

class DialogBaseUnits : public testing::TestWithParam<UnitsCase> {};

TEST_P(DialogBaseUnits, OfTheTemplateFont)
{
    const UnitsCase& c = GetParam();
    SIZE units = dialog_base_units(c.face, c.points, c.bold);
    EXPECT_EQ(units.cx, c.cx);
    EXPECT_EQ(units.cy, c.cy);
}

INSTANTIATE_TEST_SUITE_P(Fonts, DialogBaseUnits, testing::ValuesIn(kUnits),
                         [](const testing::TestParamInfo<UnitsCase>& info) { return std::string(info.param.id); });

// The units follow from measurement alone: the same figures come out of
// GetTextExtent and GetTextMetrics on a device context with the font.
TEST(DialogBaseUnitsReference, AgreeWithTextExtentOfTheAlphabet)
{
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (bool bold : {false, true}) {
        ScopedFont font("MS Sans Serif", font_height_from_points(8), bold ? FW_BOLD : FW_NORMAL);
        ScopedDC dc;
        SelectObject(dc, font);
        DWORD extent = GetTextExtent(dc, alphabet, 52);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        SIZE units = dialog_base_units(font);
        EXPECT_EQ(units.cx, (LOWORD(extent) / 26 + 1) / 2) << bold;
        EXPECT_EQ(units.cy, tm.tmHeight) << bold;
        EXPECT_EQ(units.cy, HIWORD(extent)) << bold;
    }
}

TEST(DialogBaseUnitsReference, SystemFontUnits)
{
    DWORD units = GetDialogBaseUnits();
    SIZE system = dialog_base_units(GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(LOWORD(units), system.cx);
    EXPECT_EQ(HIWORD(units), system.cy);
    EXPECT_EQ(system.cx, 8);
    EXPECT_EQ(system.cy, 15);
    // A stale font handle measures as the system font.
    HFONT gone = CreateFont(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Courier");
    DeleteObject(gone);
    EXPECT_EQ(dialog_base_units(gone).cx, system.cx);
}

// How the dialog manager uses them: a 221 x 122 template becomes pixels.
TEST(DialogBaseUnitsReference, TemplateUnitsToPixels)
{
    SIZE base = dialog_base_units("MS Sans Serif", 8, false);
    EXPECT_EQ(221 * base.cx / 4, 331);
    EXPECT_EQ(122 * base.cy / 8, 198);
}

} // namespace

// Object handles: deletion, stale handles, selection into device contexts.
#include "win/windows.h"

#include "ScopedFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace win;
using gdi_test::ScopedDC;
using gdi_test::ScopedFont;

namespace {

HFONT make_font(int height = -11)
{
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
}

TEST(GdiHandles, DeleteObjectOnceThenStale)
{
    HFONT font = make_font();
    ASSERT_NE(font, 0);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(0));
    LOGFONT record{};
    EXPECT_EQ(GetObject(font, sizeof record, &record), 0);
}

TEST(GdiHandles, DeletedHandlesAreNotHandedOutAgainAtOnce)
{
    HFONT first = make_font();
    DeleteObject(first);
    HFONT second = make_font();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_NE(second, first);
    EXPECT_NE(brush, first);
    ScopedDC dc;
    EXPECT_EQ(SelectObject(dc, first), 0);
    DeleteObject(second);
    DeleteObject(brush);
}

TEST(GdiHandles, StockObjectsSurviveDeleteObject)
{
    HGDIOBJ system = GetStockObject(SYSTEM_FONT);
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    EXPECT_TRUE(DeleteObject(system));
    EXPECT_TRUE(DeleteObject(white));
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), system);
    EXPECT_GT(text_metrics(system).tmHeight, 0);
    LOGBRUSH brush{};
    EXPECT_EQ(GetObject(white, sizeof brush, &brush), static_cast<int>(sizeof brush));
    EXPECT_EQ(brush.lbColor, RGB(255, 255, 255));
    EXPECT_EQ(GetStockObject(DEVICE_DEFAULT_FONT), system);
}

TEST(GdiHandles, SelectObjectReturnsThePreviousOfTheSameKind)
{
    ScopedDC dc;
    ScopedFont first("MS Sans Serif", -11);
    ScopedFont second("Courier", -13);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(255, 0, 0));

    EXPECT_EQ(SelectObject(dc, first), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, second), first);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), second);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, 99), 0);

    // A device context is no drawing object.
    ScopedDC other;
    EXPECT_EQ(SelectObject(dc, other), 0);
    EXPECT_FALSE(DeleteObject(other));

    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(GdiHandles, StaleHandlesLeaveTheDeviceContextAlone)
{
    ScopedDC dc;
    ScopedFont font("MS Sans Serif", -11);
    SelectObject(dc, font);
    HFONT gone = make_font(-30);
    DeleteObject(gone);
    EXPECT_EQ(SelectObject(dc, gone), 0);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(SelectObject(0, font), 0);
    EXPECT_EQ(SelectObject(dc, 0), 0);
}

// Deleting a font while a device context still holds it (a common slip)
// leaves the context measuring with it, never with freed memory.
TEST(GdiHandles, DeletedFontStaysUsableWhereSelected)
{
    ScopedDC dc;
    HFONT font = make_font(-20);
    SelectObject(dc, font);
    DWORD before = GetTextExtent(dc, "Wide text", 9);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_EQ(GetTextExtent(dc, "Wide text", 9), before);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    // Restoring the old selection afterwards works as usual.
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), font);
    EXPECT_NE(GetTextExtent(dc, "Wide text", 9), before);
}

TEST(GdiHandles, ReleaseDCPairsWithGetDC)
{
    HDC dc = GetDC(42);
    ASSERT_NE(dc, 0);
    EXPECT_EQ(ReleaseDC(43, dc), 0); // another window's: not released
    EXPECT_NE(GetTextExtent(dc, "x", 1), 0u);
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(ReleaseDC(42, dc), 1);
    EXPECT_EQ(ReleaseDC(42, dc), 0);
    EXPECT_EQ(GetTextExtent(dc, "x", 1), 0u);
    TEXTMETRIC tm{};
    EXPECT_FALSE(GetTextMetrics(dc, &tm));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 0);
    EXPECT_EQ(SetTextColor(dc, 0), CLR_INVALID);
}

TEST(GdiHandles, ScreenAndMemoryDeviceContexts)
{
    HDC screen = GetDC(0);
    HDC memory = CreateCompatibleDC(screen);
    ASSERT_NE(memory, 0);
    EXPECT_EQ(GetCurrentObject(memory, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(ReleaseDC(0, memory), 0);
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_FALSE(DeleteDC(memory));
    EXPECT_EQ(ReleaseDC(0, screen), 1);
    EXPECT_EQ(CreateCompatibleDC(screen), 0); // stale
    HDC from_nothing = CreateCompatibleDC(0);
    EXPECT_NE(from_nothing, 0);
    EXPECT_TRUE(DeleteDC(from_nothing));
}

TEST(GdiHandles, TextColoursAndBackgroundMode)
{
    ScopedDC dc;
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 128)), RGB(0, 0, 0));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 128));
    EXPECT_EQ(SetBkColor(dc, RGB(192, 192, 192)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
}

TEST(GdiObjects, GetObjectCopiesTheFontRecord)
{
    std::string long_face(40, 'F');
    HFONT font = CreateFont(-11, 3, 900, 900, FW_BOLD, 1, 1, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                            VARIABLE_PITCH | FF_SWISS, long_face.c_str());
    LOGFONT record;
    std::memset(&record, 0x55, sizeof record);
    ASSERT_EQ(GetObject(font, sizeof record, &record), 50);
    EXPECT_EQ(record.lfHeight, -11);
    EXPECT_EQ(record.lfWidth, 3);
    EXPECT_EQ(record.lfEscapement, 900);
    EXPECT_EQ(record.lfWeight, FW_BOLD);
    EXPECT_EQ(record.lfItalic, 1);
    EXPECT_EQ(record.lfUnderline, 1);
    EXPECT_EQ(record.lfStrikeOut, 0);
    EXPECT_EQ(record.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(record.lfPitchAndFamily, VARIABLE_PITCH | FF_SWISS);
    EXPECT_EQ(std::string(record.lfFaceName), std::string(31, 'F'));

    EXPECT_EQ(GetObject(font, 0, nullptr), 50);
    EXPECT_EQ(GetObject(font, 0, &record), 0);
    LOGFONT partial{};
    EXPECT_EQ(GetObject(font, 2, &partial), 2);
    EXPECT_EQ(partial.lfHeight, -11);
    EXPECT_EQ(partial.lfWidth, 0);

    LOGFONT copy = record;
    HFONT twin = CreateFontIndirect(&copy);
    EXPECT_EQ(text_extent(twin, "Same").cx, text_extent(font, "Same").cx);
    EXPECT_EQ(CreateFontIndirect(nullptr), 0);
    DeleteObject(twin);
    DeleteObject(font);
}

TEST(GdiObjects, NullFaceAndOutOfRangeArguments)
{
    HFONT font = CreateFont(-1000000, -5, 0, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    LOGFONT record{};
    ASSERT_EQ(GetObject(font, sizeof record, &record), 50);
    EXPECT_EQ(record.lfHeight, -32767);
    EXPECT_EQ(record.lfWeight, 1000);
    EXPECT_STREQ(record.lfFaceName, "");
    EXPECT_EQ(font_match(font).family, "Liberation Sans");
    DeleteObject(font);
}

TEST(GdiObjects, PenAndBrushRecords)
{
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(10, 20, 30));
    LOGPEN record{};
    ASSERT_EQ(GetObject(pen, sizeof record, &record), static_cast<int>(sizeof record));
    EXPECT_EQ(record.lopnWidth.x, 3);
    EXPECT_EQ(record.lopnColor, RGB(10, 20, 30));
    DeleteObject(pen);
    ScopedDC dc;
    EXPECT_EQ(GetObject(dc, sizeof record, &record), 0);
}

} // namespace

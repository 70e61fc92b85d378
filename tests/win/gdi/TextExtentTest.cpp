// Text extents: what GetTextExtent measures, checked against the sum of
// character widths (text is not kerned) and against its own edges.
#include "win/windows.h"

#include "ScopedFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace win;
using gdi_test::ScopedDC;
using gdi_test::ScopedFont;

namespace {

class TextExtent : public testing::Test {
protected:
    void SetUp() override { SelectObject(m_dc, m_font); }
    void TearDown() override { SelectObject(m_dc, GetStockObject(SYSTEM_FONT)); }

    int width(const std::string& text) { return LOWORD(GetTextExtent(m_dc, text.c_str(), static_cast<int>(text.size()))); }

    // The reference: the sum of GetCharWidth over the characters.
    int summed_widths(const std::string& text)
    {
        int16_t widths[256];
        EXPECT_TRUE(GetCharWidth(m_dc, 0, 255, widths));
        int sum = 0;
        for (unsigned char c : text)
            sum += widths[c];
        return sum;
    }

    ScopedFont m_font{"MS Sans Serif", -11};
    ScopedDC m_dc;
};

// Pairs that a kerning font would tighten; without kerning every extent is
// the sum of its parts.
TEST_F(TextExtent, IsTheSumOfCharacterWidths)
{
    const char* texts[] = {"ab", "AV", "To", "Wa", "LT", "Hello, World!", "Record 1 of 30", "\xC4pfel \x80 5",
                           "Ta\tb", "A"};
    for (const char* text : texts) {
        EXPECT_EQ(width(text), summed_widths(text)) << text;
    }
    EXPECT_EQ(width("ab"), width("a") + width("b"));
    EXPECT_EQ(width("AV"), width("A") + width("V"));
    // The comparison can fail: different texts measure differently.
    EXPECT_NE(width("iiii"), width("WWWW"));
}

TEST_F(TextExtent, HeightIsTheCellHeight)
{
    DWORD extent = GetTextExtent(m_dc, "Hg", 2);
    EXPECT_EQ(HIWORD(extent), 13);
    EXPECT_EQ(HIWORD(GetTextExtent(m_dc, "", 0)), 13);
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, "", 0)), 0);
}

TEST_F(TextExtent, CountAndNulBoundTheText)
{
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, "Hello", 3)), width("Hel"));
    char buffer[] = {'a', 'b', '\0', 'W', 'W'};
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, buffer, 5)), width("ab"));
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, nullptr, 5)), 0);
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, "abc", -1)), 0);
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, "abc", 0)), 0);
}

TEST_F(TextExtent, PointFormAgrees)
{
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint(m_dc, "Cancel", 6, &size));
    DWORD packed = GetTextExtent(m_dc, "Cancel", 6);
    EXPECT_EQ(size.cx, LOWORD(packed));
    EXPECT_EQ(size.cy, HIWORD(packed));
    EXPECT_FALSE(GetTextExtentPoint(m_dc, "Cancel", 6, nullptr));
    SIZE by_font = text_extent(m_font, "Cancel");
    EXPECT_EQ(by_font.cx, size.cx);
    EXPECT_EQ(by_font.cy, size.cy);
}

// A text of 30000 characters is far wider than a 16-bit coordinate; the
// width stops at 32767 instead of wrapping around.
TEST_F(TextExtent, LongTextsClampInsteadOfWrapping)
{
    std::string text(30000, 'W');
    EXPECT_EQ(LOWORD(GetTextExtent(m_dc, text.c_str(), static_cast<int>(text.size()))), 32767);
    EXPECT_EQ(text_extent(m_font, text).cx, 32767);
}

TEST_F(TextExtent, StaleDeviceContextMeasuresNothing)
{
    HDC dc = GetDC(7);
    ReleaseDC(7, dc);
    EXPECT_EQ(GetTextExtent(dc, "abc", 3), 0u);
    SIZE size{1, 1};
    EXPECT_FALSE(GetTextExtentPoint(dc, "abc", 3, &size));
    EXPECT_EQ(size.cx, 1);
    int16_t widths[2];
    EXPECT_FALSE(GetCharWidth(dc, 'a', 'b', widths));
}

TEST_F(TextExtent, GetCharWidthChecksItsRange)
{
    int16_t widths[3] = {};
    EXPECT_TRUE(GetCharWidth(m_dc, 'a', 'c', widths));
    EXPECT_EQ(widths[0], width("a"));
    EXPECT_EQ(widths[2], width("c"));
    EXPECT_FALSE(GetCharWidth(m_dc, 'c', 'a', widths));
    EXPECT_FALSE(GetCharWidth(m_dc, 'a', 'c', nullptr));
    EXPECT_FALSE(GetCharWidth(m_dc, 250, 260, widths));
}

struct TabCase {
    const char* id;
    const char* text;
    int stop_count;
    int16_t stops[3];
    int expected_start_of_b; // where the "b" after the tab starts
};

// "a\tb": the tab moves the pen from the end of "a" to the next stop.
const TabCase kTabs[] = {
    {"default_every_8_averages", "a\tb", 0, {}, 48},
    {"single_stop_repeats", "a\tb", 1, {20}, 20},
    {"single_stop_second_tab", "a\t\tb", 1, {20}, 40},
    {"several_stops", "a\t\tb", 3, {10, 25, 70}, 25},
    {"past_the_last_stop", "a\t\t\tb", 2, {10, 25}, 48},
};

class TabbedExtent : public TextExtent, public testing::WithParamInterface<TabCase> {};

TEST_P(TabbedExtent, ExpandsTabsToStops)
{
    const TabCase& c = GetParam();
    int count = static_cast<int>(std::strlen(c.text));
    DWORD extent = GetTabbedTextExtent(m_dc, c.text, count, c.stop_count, c.stops);
    EXPECT_EQ(LOWORD(extent), c.expected_start_of_b + width("b"));
    EXPECT_EQ(HIWORD(extent), 13);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabbedExtent, testing::ValuesIn(kTabs),
                         [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.id); });

} // namespace

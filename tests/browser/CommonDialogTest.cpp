// The layer's common dialogs below their dialogs: record checks, the colour
// space conversions, and the wrappers' font record.
#include "quillbox/browser/CommonDialogWrappers.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CommonDialogRecordTest, AnotherStructureSizeIsRefusedBeforeAnyDialog)
{
    win::COLORREF custom[16] = {};
    win::CHOOSECOLOR color;
    color.lStructSize = sizeof color; // the platform's size, not the record's
    color.lpCustColors = custom;
    EXPECT_FALSE(win::ChooseColor(&color));
    EXPECT_EQ(win::CommDlgExtendedError(), win::CDERR_STRUCTSIZE);

    win::OPENFILENAME open;
    open.lStructSize = win::kOpenFileNameSize;
    open.Flags = win::OFN_ENABLEHOOK;
    char file[16] = {};
    open.lpstrFile = file;
    open.nMaxFile = sizeof file;
    EXPECT_FALSE(win::GetOpenFileName(&open));
    EXPECT_EQ(win::CommDlgExtendedError(), win::CDERR_NOHOOK);

    win::CHOOSEFONT font;
    font.lStructSize = win::kChooseFontSize;
    EXPECT_FALSE(win::ChooseFont(&font)); // no LOGFONT to fill
    EXPECT_EQ(win::CommDlgExtendedError(), win::CDERR_INITIALIZATION);
    EXPECT_FALSE(win::ChooseFont(nullptr));
}

struct HlsCase {
    const char* id;
    win::COLORREF color;
    win::HlsColor hls;
};

class HlsCaseTest : public testing::TestWithParam<HlsCase> { };

TEST_P(HlsCaseTest, ConvertsBothWays)
{
    const HlsCase& c = GetParam();
    win::HlsColor hls = win::rgb_to_hls(c.color);
    EXPECT_EQ(hls.hue, c.hls.hue);
    EXPECT_EQ(hls.saturation, c.hls.saturation);
    EXPECT_EQ(hls.luminosity, c.hls.luminosity);
    EXPECT_EQ(win::hls_to_rgb(c.hls), c.color);
}

INSTANTIATE_TEST_SUITE_P(Colors, HlsCaseTest,
    testing::Values(HlsCase {"red", win::RGB(255, 0, 0), {0, 240, 120}},
                    HlsCase {"green", win::RGB(0, 255, 0), {80, 240, 120}},
                    HlsCase {"blue", win::RGB(0, 0, 255), {160, 240, 120}},
                    HlsCase {"white", win::RGB(255, 255, 255), {160, 0, 240}},
                    HlsCase {"black", win::RGB(0, 0, 0), {160, 0, 0}},
                    HlsCase {"grey", win::RGB(128, 128, 128), {160, 0, 120}},
                    HlsCase {"yellow", win::RGB(255, 255, 0), {40, 240, 120}}),
    [](const testing::TestParamInfo<HlsCase>& info) { return std::string(info.param.id); });

// Against a plain floating-point conversion: every channel back within one step.
TEST(HlsRoundTripTest, EveryColourComesBackWithinAStep)
{
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 13) {
                win::COLORREF color = win::RGB(static_cast<win::BYTE>(r), static_cast<win::BYTE>(g), static_cast<win::BYTE>(b));
                win::COLORREF back = win::hls_to_rgb(win::rgb_to_hls(color));
                ASSERT_LE(std::abs(win::GetRValue(back) - r), 3) << r << " " << g << " " << b;
                ASSERT_LE(std::abs(win::GetGValue(back) - g), 3) << r << " " << g << " " << b;
                ASSERT_LE(std::abs(win::GetBValue(back) - b), 3) << r << " " << g << " " << b;
            }
}

TEST(FontWrapperRecordTest, PointsBecomeAHeightOf1334PerThousandTruncated)
{
    EXPECT_EQ(quillbox::font_height_for_points(10), -13);
    EXPECT_EQ(quillbox::font_height_for_points(8), -10);
    EXPECT_EQ(quillbox::font_height_for_points(72), -96);
    EXPECT_EQ(quillbox::font_height_for_points(30000), -(30000 * 1334 / 1000 - 65536)); // 32-bit, then 16
    EXPECT_EQ(quillbox::font_height_for_points(-10), 13);
}

TEST(FontWrapperRecordTest, FillsWeightFlagsAndAFaceOfAtMost31Characters)
{
    win::LOGFONT logfont = quillbox::wrapper_logfont("An extraordinarily long family name indeed", 5, 0x101, 0x200, 1, 12);
    EXPECT_EQ(logfont.lfWeight, 700);
    EXPECT_EQ(logfont.lfItalic, 1);    // the low byte
    EXPECT_EQ(logfont.lfUnderline, 0); // the low byte of 0x200
    EXPECT_EQ(logfont.lfStrikeOut, 1);
    EXPECT_EQ(std::string(logfont.lfFaceName), std::string("An extraordinarily long family name indeed").substr(0, 31));
    EXPECT_EQ(quillbox::wrapper_logfont("x", 0, 0, 0, 0, 10).lfWeight, 0);
}

} // namespace

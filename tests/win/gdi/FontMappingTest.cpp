// Face names map to font files: our alias table, installed faces, the
// fallback, and synthesized styles. The tests see the fonts of their own
// fontconfig configuration (cmake/fonts.conf.in), so the answers are the
// same whatever else the machine has installed.
#include "win/gdi/FontFamilies.h"
#include "win/gdi/FontMapper.h"
#include "win/windows.h"

#include "ScopedFont.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace win;
using gdi_test::ScopedFont;

namespace {

struct MappingCase {
    const char* id;
    const char* face;
    int weight;
    BYTE italic;
    BYTE pitch_and_family;
    const char* family;
    const char* style;
};

const MappingCase kMappings[] = {
    {"ms_sans_serif", "MS Sans Serif", FW_NORMAL, 0, 0, "Liberation Sans", "Regular"},
    {"ms_sans_serif_bold", "MS Sans Serif", FW_BOLD, 0, 0, "Liberation Sans", "Bold"},
    {"ms_sans_serif_semibold_is_bold", "MS Sans Serif", FW_SEMIBOLD, 0, 0, "Liberation Sans", "Bold"},
    {"ms_sans_serif_medium_is_regular", "MS Sans Serif", FW_MEDIUM, 0, 0, "Liberation Sans", "Regular"},
    {"dontcare_weight_is_regular", "MS Sans Serif", FW_DONTCARE, 0, 0, "Liberation Sans", "Regular"},
    {"ms_sans_serif_italic", "MS Sans Serif", FW_NORMAL, 1, 0, "Liberation Sans", "Italic"},
    {"case_ignored", "ms SANS serif", FW_NORMAL, 0, 0, "Liberation Sans", "Regular"},
    {"helv", "Helv", FW_NORMAL, 0, 0, "Liberation Sans", "Regular"},
    {"system", "System", FW_BOLD, 0, 0, "Liberation Sans", "Bold"},
    {"arial", "Arial", FW_NORMAL, 0, 0, "Liberation Sans", "Regular"},
    {"courier", "Courier", FW_NORMAL, 0, 0, "Liberation Mono", "Regular"},
    {"courier_new_bold", "Courier New", FW_BOLD, 0, 0, "Liberation Mono", "Bold"},
    {"times_new_roman", "Times New Roman", FW_NORMAL, 0, 0, "Liberation Serif", "Regular"},
    {"tms_rmn", "Tms Rmn", FW_NORMAL, 0, 0, "Liberation Serif", "Regular"},
    {"installed_face_is_itself", "DejaVu Serif", FW_NORMAL, 0, 0, "DejaVu Serif", "Book"},
    {"liberation_by_name", "Liberation Mono", FW_NORMAL, 0, 0, "Liberation Mono", "Regular"},
    {"fontconfig_metric_alias", "Helvetica", FW_NORMAL, 0, 0, "Liberation Sans", "Regular"},
    {"fontconfig_generic_family", "monospace", FW_NORMAL, 0, 0, "DejaVu Sans Mono", "Book"},
    {"unknown_face_falls_back", "No Such Face 1991", FW_NORMAL, 0, 0, "DejaVu Sans", "Book"},
    {"unknown_face_bold_fallback", "No Such Face 1991", FW_BOLD, 0, 0, "DejaVu Sans", "Bold"},
    {"empty_face_swiss", "", FW_NORMAL, 0, FF_SWISS, "Liberation Sans", "Regular"},
    {"empty_face_roman", "", FW_NORMAL, 0, FF_ROMAN, "Liberation Serif", "Regular"},
    {"empty_face_fixed", "", FW_NORMAL, 0, FIXED_PITCH, "Liberation Mono", "Regular"},
};

class FontMapping : public testing::TestWithParam<MappingCase> {};

TEST_P(FontMapping, MapsFaceToFamilyAndStyle)
{
    const MappingCase& c = GetParam();
    ScopedFont font(c.face, -11, c.weight, c.italic, 0, 0, c.pitch_and_family);
    FontMatch match = font_match(font);
    EXPECT_EQ(match.family, c.family);
    EXPECT_EQ(match.style, c.style);
    EXPECT_TRUE(std::filesystem::exists(match.file)) << match.file;
    EXPECT_FALSE(match.synthetic_bold);
    EXPECT_FALSE(match.synthetic_italic);
}

INSTANTIATE_TEST_SUITE_P(Faces, FontMapping, testing::ValuesIn(kMappings),
                         [](const testing::TestParamInfo<MappingCase>& info) { return std::string(info.param.id); });

TEST(FontMappingFiles, MsSansSerifIsTheLiberationSansFiles)
{
    ScopedFont regular("MS Sans Serif", -11);
    ScopedFont bold("MS Sans Serif", -11, FW_BOLD);
    EXPECT_EQ(std::filesystem::path(font_match(regular).file).filename(), "LiberationSans-Regular.ttf");
    EXPECT_EQ(std::filesystem::path(font_match(bold).file).filename(), "LiberationSans-Bold.ttf");
}

// The mapping looks at the whole request, not at a cache entry of another
// weight of the same face.
TEST(FontMappingFiles, RegularAndBoldOfOneFaceStayApart)
{
    ScopedFont bold("Helv", -11, FW_BOLD);
    ScopedFont regular("Helv", -11);
    EXPECT_NE(font_match(bold).file, font_match(regular).file);
    EXPECT_GT(char_advance(bold, 'W'), 0);
    EXPECT_NE(text_extent(bold, "Mmmmmmmmmm").cx, text_extent(regular, "Mmmmmmmmmm").cx);
}

TEST(FontMappingFiles, StaleHandleMatchesNothing)
{
    HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    ASSERT_TRUE(DeleteObject(font));
    FontMatch match = font_match(font);
    EXPECT_TRUE(match.family.empty());
    EXPECT_EQ(match.pixel_size, 0);
}

// Fonts the machine has beyond the tests' own would change the answers
// above (with URW's fonts installed, Helvetica is Nimbus Sans).
TEST(FontMappingFiles, OnlyTheTestsOwnFontsAreSeen)
{
    const std::vector<std::string> families = font_family_names();
    ASSERT_FALSE(families.empty());
    for (const std::string& family : families) {
        const bool own = family.starts_with("Liberation ") || family.starts_with("DejaVu ");
        EXPECT_TRUE(own || !gdi::aliased_family(family).empty()) << family;
    }
}

// A face installed in only one weight gets the other synthesized. DejaVu
// Math TeX Gyre (fonts-dejavu-extra) has no bold or italic.
TEST(FontMappingFiles, MissingStylesAreSynthesized)
{
    ScopedFont probe("DejaVu Math TeX Gyre", -11);
    if (font_match(probe).family != "DejaVu Math TeX Gyre")
        GTEST_SKIP() << "DejaVu Math TeX Gyre is not installed";
    ScopedFont bold("DejaVu Math TeX Gyre", -11, FW_BOLD);
    ScopedFont italic("DejaVu Math TeX Gyre", -11, FW_NORMAL, 1);
    EXPECT_TRUE(font_match(bold).synthetic_bold);
    EXPECT_FALSE(font_match(bold).synthetic_italic);
    EXPECT_TRUE(font_match(italic).synthetic_italic);
    // Emboldening widens every glyph by a whole pixel at this size.
    EXPECT_EQ(char_advance(bold, 'n'), char_advance(probe, 'n') + 1);
}

} // namespace

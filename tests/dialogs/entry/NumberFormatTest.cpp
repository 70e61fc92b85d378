#include "quillbox/dialogs/entry/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace {

struct FormatCase {
    const char* id;
    double value;
    const char* text;
};

class NumberFormatTest : public testing::TestWithParam<FormatCase> { };

TEST_P(NumberFormatTest, FillsFifteenPlaces)
{
    EXPECT_STREQ(quillbox::format_entry_number(GetParam().value).c_str(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberFormatTest,
    testing::Values(FormatCase {"two_and_a_half", 2.5, "2.50000000000000"},
                    FormatCase {"hundred", 100, "100.000000000000"},
                    FormatCase {"minus_sign_counts", -5, "-5.0000000000000"},
                    FormatCase {"zero", 0, "0.00000000000000"},
                    FormatCase {"negative_fraction", -0.5, "-0.5000000000000"},
                    FormatCase {"rounded_at_the_last_place", 2.0 / 3.0, "0.66666666666667"},
                    FormatCase {"fourteen_digits", 12345678901234.0, "12345678901234.0"},
                    FormatCase {"fifteen_digits_no_point", 123456789012345.0, "123456789012345"},
                    FormatCase {"beyond_fifteen_digits", 1e20, "100000000000000000000"},
                    FormatCase {"negative_sixteen_places", -123456789012345.0, "-123456789012345"},
                    FormatCase {"infinity", std::numeric_limits<double>::infinity(), "inf"},
                    FormatCase {"minus_infinity", -std::numeric_limits<double>::infinity(), "-inf"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.id); });

// A host that installs a locale with a decimal comma and digit grouping must
// not change the format.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberFormatLocaleTest, HostLocaleDoesNotChangeTheFormat)
{
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    std::string text = quillbox::format_entry_number(1234.5).c_str();
    std::locale::global(previous);
    EXPECT_EQ(text, "1234.50000000000");
}

} // namespace

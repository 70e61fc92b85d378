// The decimal reading of atof: digits, one point and an exponent, nothing
// else, whatever glibc's strtod would also take.
#include "quillbox/text/DecimalNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct DecimalCase {
    const char* id;
    const char* text;
    double value;
};

class DecimalNumberTest : public testing::TestWithParam<DecimalCase> { };

TEST_P(DecimalNumberTest, ReadsTheLongestDecimalPrefix)
{
    const DecimalCase& c = GetParam();
    EXPECT_EQ(quillbox::read_decimal_number(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalNumberTest,
    testing::Values(DecimalCase {"integer", "42", 42},
                    DecimalCase {"fraction", "7.25", 7.25},
                    DecimalCase {"plus_sign", "+3", 3},
                    DecimalCase {"minus_sign", "-3.5", -3.5},
                    DecimalCase {"nan_is_no_number", "nan", 0},
                    DecimalCase {"nan_upper_case", "NAN", 0},
                    DecimalCase {"inf_is_no_number", "inf", 0},
                    DecimalCase {"minus_inf", "-inf", 0},
                    DecimalCase {"infinity", "infinity", 0},
                    DecimalCase {"hexadecimal_stops_at_x", "0x10", 0},
                    DecimalCase {"hexadecimal_float", "0x1p3", 0},
                    DecimalCase {"overflow", "1e400", HUGE_VAL},
                    DecimalCase {"negative_overflow", "-1e400", -HUGE_VAL},
                    DecimalCase {"underflow", "1e-400", 0},
                    DecimalCase {"blanks_then_junk", "  12abc", 12},
                    DecimalCase {"every_white_space", "\t\n\v\f\r 5", 5},
                    DecimalCase {"sign_alone", "-", 0},
                    DecimalCase {"point_alone", ".", 0},
                    DecimalCase {"sign_and_point", "-.", 0},
                    DecimalCase {"trailing_point", "1.", 1},
                    DecimalCase {"leading_point", ".5", 0.5},
                    DecimalCase {"exponent", "1.5e3", 1500},
                    DecimalCase {"upper_case_exponent", "2E2", 200},
                    DecimalCase {"negative_exponent", "25e-1", 2.5},
                    DecimalCase {"exponent_without_digits", "1e", 1},
                    DecimalCase {"exponent_sign_without_digits", "1e+", 1},
                    DecimalCase {"exponent_alone", "e5", 0},
                    DecimalCase {"second_point_ends", "1.2.3", 1.2},
                    DecimalCase {"comma_ends", "1,5", 1},
                    DecimalCase {"empty", "", 0},
                    DecimalCase {"blank_after_sign", "- 5", 0}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.id); });

TEST(DecimalNumberTest, NullReadsAsZero)
{
    EXPECT_EQ(quillbox::read_decimal_number(nullptr), 0);
}

TEST(DecimalNumberTest, RoundsLikeTheCompiler)
{
    // The digits go to a correctly rounding conversion, not a digit loop.
    EXPECT_EQ(quillbox::read_decimal_number("0.1"), 0.1);
    EXPECT_EQ(quillbox::read_decimal_number("2.2250738585072014e-308"), 2.2250738585072014e-308);
    EXPECT_EQ(quillbox::read_decimal_number("123456789012345678901234567890"), 123456789012345678901234567890.0);
}

} // namespace

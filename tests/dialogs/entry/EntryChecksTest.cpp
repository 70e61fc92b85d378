#include "quillbox/dialogs/entry/EntryChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using quillbox::EntryCheck;
using quillbox::NumberSeparators;
using quillbox::Pattern;
using quillbox::TextString;

constexpr NumberSeparators kEnglish {',', '.'};
constexpr NumberSeparators kEuropean {'.', ','};
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

const Pattern& number_pattern()
{
    static const Pattern pattern("-?[0-9].*");
    return pattern;
}

struct IntegerCase {
    const char* id;
    const char* entry;
    NumberSeparators separators;
    int32_t lowest, highest;
    EntryCheck check;
    int32_t value; // when accepted
};

class IntegerCheckTest : public testing::TestWithParam<IntegerCase> { };

TEST_P(IntegerCheckTest, ReadsAndBoundsTheEntry)
{
    const IntegerCase& c = GetParam();
    int32_t value = 777;
    EXPECT_EQ(quillbox::check_integer_entry(TextString(c.entry), number_pattern(), c.separators, c.lowest, c.highest,
                                            value),
              c.check);
    EXPECT_EQ(value, c.check == EntryCheck::Accepted ? c.value : 777) << "a failed check must not store a value";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, IntegerCheckTest,
    testing::Values(IntegerCase {"plain", "42", kEnglish, 0, 100, EntryCheck::Accepted, 42},
                    IntegerCase {"thousands_comma", "1,234", kEnglish, 0, 5000, EntryCheck::Accepted, 1234},
                    IntegerCase {"trailing_letters", "12abc", kEnglish, 0, 100, EntryCheck::Accepted, 12},
                    IntegerCase {"leading_letters", "abc12", kEnglish, 0, 100, EntryCheck::Accepted, 12},
                    IntegerCase {"no_digit", "abc", kEnglish, 0, 100, EntryCheck::InvalidNumber, 0},
                    IntegerCase {"empty", "", kEnglish, 0, 100, EntryCheck::InvalidNumber, 0},
                    IntegerCase {"minus_alone", "-", kEnglish, -5, 5, EntryCheck::InvalidNumber, 0},
                    IntegerCase {"two_minus_signs", "--5", kEnglish, -10, 10, EntryCheck::Accepted, -5},
                    IntegerCase {"fraction_cut", "12.7", kEnglish, 0, 100, EntryCheck::Accepted, 12},
                    IntegerCase {"blank_ends_the_number", "1 000", kEnglish, 0, 5000, EntryCheck::Accepted, 1},
                    IntegerCase {"lowest_bound", "-3", kEnglish, -3, 3, EntryCheck::Accepted, -3},
                    IntegerCase {"highest_bound", "3", kEnglish, -3, 3, EntryCheck::Accepted, 3},
                    IntegerCase {"below", "-4", kEnglish, -3, 3, EntryCheck::NotInRange, 0},
                    IntegerCase {"above", "4", kEnglish, -3, 3, EntryCheck::NotInRange, 0},
                    IntegerCase {"bounds_reversed", "5", kEnglish, 10, 1, EntryCheck::NotInRange, 0},
                    IntegerCase {"int32_max", "2147483647", kEnglish, kMin, kMax, EntryCheck::Accepted, kMax},
                    IntegerCase {"int32_min", "-2147483648", kEnglish, kMin, kMax, EntryCheck::Accepted, kMin},
                    IntegerCase {"beyond_int32", "2147483648", kEnglish, kMin, kMax, EntryCheck::NotInRange, 0},
                    IntegerCase {"below_int32", "-2147483649", kEnglish, kMin, kMax, EntryCheck::NotInRange, 0},
                    IntegerCase {"would_wrap_to_one", "4294967297", kEnglish, 0, 10, EntryCheck::NotInRange, 0},
                    IntegerCase {"many_digits", "99999999999999999999999", kEnglish, kMin, kMax, EntryCheck::NotInRange, 0},
                    IntegerCase {"european_thousands", "1.234", kEuropean, 0, 5000, EntryCheck::Accepted, 1234},
                    IntegerCase {"european_fraction_cut", "12,7", kEuropean, 0, 100, EntryCheck::Accepted, 12},
                    IntegerCase {"european_comma_not_thousands", "1,234", kEuropean, 0, 5000, EntryCheck::Accepted, 1}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.id); });

struct NumberCase {
    const char* id;
    const char* entry;
    NumberSeparators separators;
    double lowest, highest;
    EntryCheck check;
    double value;            // when accepted
    const char* entry_after; // the entry once the check has run
};

class NumberCheckTest : public testing::TestWithParam<NumberCase> { };

TEST_P(NumberCheckTest, ReadsAndBoundsTheEntry)
{
    const NumberCase& c = GetParam();
    TextString entry(c.entry);
    double value = 777;
    EXPECT_EQ(quillbox::check_number_entry(entry, number_pattern(), c.separators, c.lowest, c.highest, value), c.check);
    EXPECT_DOUBLE_EQ(value, c.check == EntryCheck::Accepted ? c.value : 777);
    EXPECT_STREQ(entry.c_str(), c.entry_after);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Entries, NumberCheckTest,
    testing::Values(NumberCase {"plain", "7.25", kEnglish, 0, 10, EntryCheck::Accepted, 7.25, "7.25"},
                    NumberCase {"leading_point", ".5", kEnglish, 0, 10, EntryCheck::Accepted, 0.5, "0.5"},
                    NumberCase {"leading_blanks", "  7.25", kEnglish, 0, 10, EntryCheck::Accepted, 7.25, "  7.25"},
                    NumberCase {"minus_point", "-.5", kEnglish, -10, 10, EntryCheck::Accepted, 5, "-.5"},
                    NumberCase {"thousands", "1,234.5", kEnglish, 0, 1e6, EntryCheck::Accepted, 1234.5, "1,234.5"},
                    NumberCase {"exponent", "1.5e3", kEnglish, 0, 1e6, EntryCheck::Accepted, 1500, "1.5e3"},
                    NumberCase {"no_digit", "x", kEnglish, 0, 10, EntryCheck::InvalidNumber, 0, "x"},
                    NumberCase {"hexadecimal_reads_zero", "0x10", kEnglish, -5, 5, EntryCheck::Accepted, 0, "0x10"},
                    NumberCase {"digit_then_inf", "1inf", kEnglish, 0, 5, EntryCheck::Accepted, 1, "1inf"},
                    NumberCase {"exponent_without_digits", "5e+", kEnglish, 0, 10, EntryCheck::Accepted, 5, "5e+"},
                    NumberCase {"point_alone", ".", kEnglish, 0, 10, EntryCheck::Accepted, 0, "0."},
                    NumberCase {"bounds_are_inclusive", "10", kEnglish, 1, 10, EntryCheck::Accepted, 10, "10"},
                    NumberCase {"above", "10.000001", kEnglish, 1, 10, EntryCheck::NotInRange, 0, "10.000001"},
                    NumberCase {"bounds_reversed", "5", kEnglish, 10, 1, EntryCheck::NotInRange, 0, "5"},
                    NumberCase {"overflow_is_infinite", "1e999", kEnglish, 0, 1e300, EntryCheck::NotInRange, 0, "1e999"},
                    NumberCase {"infinite_bound", "1e999", kEnglish, 0, kInf, EntryCheck::Accepted, kInf, "1e999"},
                    NumberCase {"nan_bound_accepts_nothing", "1", kEnglish, kNaN, 10, EntryCheck::NotInRange, 0, "1"},
                    NumberCase {"european", "1.234,5", kEuropean, 0, 1e6, EntryCheck::Accepted, 1234.5, "1.234,5"},
                    NumberCase {"european_leading_point", ".5", kEuropean, 0, 10, EntryCheck::Accepted, 5, "0.5"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.id); });

TEST(EntryCheckMessageTest, BoundsInTheirFormats)
{
    EXPECT_STREQ(quillbox::entry_check_caption(EntryCheck::InvalidNumber), "Invalid Number");
    EXPECT_STREQ(quillbox::entry_check_caption(EntryCheck::NotInRange), "Number is not in range.");
    EXPECT_STREQ(quillbox::integer_range_message(-32768, 32767).c_str(),
                 "Please select a number between -32768 and 32767");
    EXPECT_STREQ(quillbox::number_range_message(-2.5, 100).c_str(),
                 "Please select a number between -2.5000000000000 and 100.000000000000");
}

} // namespace

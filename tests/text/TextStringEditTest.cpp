// Changes of TextString: insert and remove bounds, slice assignment, case
// conversion, filling to a width and stripping.
#include "quillbox/text/TextString.h"
#include "text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using quillbox::TextString;

struct InsertCase {
    const char* id;
    const char* text;
    int16_t position;
    const char* inserted;
    bool expected_result;
    const char* expected;
};

const InsertCase kInsertCases[] = {
    {"at_length_appends", "abc", 3, "x", true, "abcx"},
    {"beyond_length", "abc", 4, "x", false, "abc"},
    {"at_start", "abc", 0, "xy", true, "xyabc"},
    {"in_middle", "abc", 1, "xy", true, "axybc"},
    {"negative", "abc", -1, "x", false, "abc"},
    {"empty_text", "abc", 1, "", false, "abc"},
    {"null_text", "abc", 1, nullptr, false, "abc"},
    {"into_empty", "", 0, "x", true, "x"},
};

TEST(TextStringEdit, Insert)
{
    for (const InsertCase& c : kInsertCases) {
        SCOPED_TRACE(c.id);
        TextString s(c.text);
        EXPECT_EQ(s.insert(c.position, c.inserted), c.expected_result);
        EXPECT_STREQ(s.c_str(), c.expected);
    }
}

TEST(TextStringEdit, InsertCharacter)
{
    TextString s("ac");
    EXPECT_TRUE(s.insert(1, 'b'));
    EXPECT_FALSE(s.insert(9, 'z'));
    EXPECT_STREQ(s.c_str(), "abc");
}

struct RemoveCase {
    const char* id;
    const char* text;
    int16_t position;
    int16_t count;
    const char* expected;
};

const RemoveCase kRemoveCases[] = {
    {"as_many_as_there_are", "abc", 1, 10, "a"},
    {"at_length", "abc", 3, 1, "abc"},
    {"beyond", "abc", 7, 1, "abc"},
    {"negative_position", "abc", -1, 2, "abc"},
    {"count_zero", "abc", 1, 0, "abc"},
    {"count_negative", "abc", 1, -2, "abc"},
    {"middle", "abcde", 1, 2, "ade"},
    {"everything", "abc", 0, 3, ""},
};

TEST(TextStringEdit, Remove)
{
    for (const RemoveCase& c : kRemoveCases) {
        SCOPED_TRACE(c.id);
        TextString s(c.text);
        s.remove(c.position, c.count);
        EXPECT_STREQ(s.c_str(), c.expected);
        EXPECT_EQ(s.length(), static_cast<int16_t>(std::string(c.expected).size()));
    }
}

struct SliceAssignCase {
    const char* id;
    const char* text;
    int16_t start;
    int16_t length;
    const char* assigned;
    const char* expected;
};

const SliceAssignCase kSliceAssignCases[] = {
    {"same_length_in_place", "abcdef", 1, 2, "XY", "aXYdef"},
    {"shorter", "abcdef", 1, 3, "X", "aXef"},
    {"longer", "abcdef", 1, 1, "XYZ", "aXYZcdef"},
    {"effective_length_only", "abcdef", 4, 5, "X", "abcdX"},
    {"at_length_appends", "abc", 3, 2, "X", "abcX"},
    {"start_beyond", "abc", 4, 1, "X", "abc"},
    {"start_negative", "abc", -1, 2, "X", "abc"},
    {"empty_text_removes", "abcdef", 2, 2, "", "abef"},
};

TEST(TextStringEdit, SliceAssignment)
{
    for (const SliceAssignCase& c : kSliceAssignCases) {
        SCOPED_TRACE(c.id);
        TextString s(c.text);
        s.assign_slice(c.start, c.length, c.assigned);
        EXPECT_STREQ(s.c_str(), c.expected);
    }
}

TEST(TextStringEdit, CaseConversionTouchesAsciiLettersOnly)
{
    TextString s("aZ_@[`{\xe4\xc4 09");
    s.to_upper();
    EXPECT_STREQ(s.c_str(), "AZ_@[`{\xe4\xc4 09");
    s.to_lower();
    EXPECT_STREQ(s.c_str(), "az_@[`{\xe4\xc4 09");
    EXPECT_STREQ(quillbox::to_upper("mIxEd").c_str(), "MIXED");
    EXPECT_STREQ(quillbox::to_lower("mIxEd").c_str(), "mixed");
    EXPECT_STREQ(quillbox::to_lower(static_cast<const char*>(nullptr)).c_str(), "");
}

TEST(TextStringEdit, CaseConversionWithoutLettersDoesNotCopy)
{
    const TextString source("123_!");
    TextString s(source);
    s.to_upper();
    s.to_lower();
    EXPECT_TRUE(s.shares_storage_with(source));
}

struct FillCase {
    const char* id;
    const char* text;
    int16_t width;
    int16_t mode;
    char fill;
    const char* expected;
};

const FillCase kFillCases[] = {
    {"centre_rounds_down_before", "ab", 5, 2, '*', "*ab**"},
    {"centre_even", "ab", 6, 2, '*', "**ab**"},
    {"mode0_right_aligned", "ab", 5, 0, ' ', "   ab"},
    {"mode1_left_aligned", "ab", 5, 1, '.', "ab..."},
    {"unknown_mode_right_aligned", "ab", 4, 7, '-', "--ab"},
    {"already_wider", "abc", 2, 0, '*', "abc"},
    {"exactly_width", "abc", 3, 1, '*', "abc"},
    {"negative_width", "abc", -5, 1, '*', "abc"},
    {"empty_text", "", 3, 1, 'x', "xxx"},
};

TEST(TextStringEdit, FillToWidth)
{
    for (const FillCase& c : kFillCases) {
        SCOPED_TRACE(c.id);
        TextString s(c.text);
        s.fill_to_width(c.width, c.mode, c.fill);
        EXPECT_STREQ(s.c_str(), c.expected);
    }
}

TEST(TextStringEdit, FillWithNulReservesRoom)
{
    TextString s("ab");
    s.fill_to_width(6, TextString::kFillAfter, '\0');
    EXPECT_EQ(s.length(), 6);
    EXPECT_STREQ(s.c_str(), "ab");
    EXPECT_EQ(s.c_str()[5], '\0');
    EXPECT_EQ(s.c_str()[6], '\0');
}

struct StripCase {
    const char* id;
    const char* text;
    int16_t mode;
    const char* set;
    const char* expected;
};

const StripCase kStripSetCases[] = {
    {"both_ends_space_tab", " \tx\t ", 2, " \t", "x"},
    {"start_only", "  ab  ", 0, " ", "ab  "},
    {"end_only", "  ab  ", 1, " ", "  ab"},
    {"unknown_mode_nothing", "  ab  ", 3, " ", "  ab  "},
    {"all_stripped", "   ", 2, " ", ""},
    {"inner_kept", " a b ", 2, " ", "a b"},
    {"empty_set", " a ", 2, "", " a "},
    {"null_set", " a ", 2, nullptr, " a "},
};

TEST(TextStringEdit, StripSet)
{
    for (const StripCase& c : kStripSetCases) {
        SCOPED_TRACE(c.id);
        TextString s(c.text);
        s.strip_set(c.mode, c.set);
        EXPECT_STREQ(s.c_str(), c.expected);
    }
}

TEST(TextStringEdit, StripCharacter)
{
    TextString zeros("000");
    zeros.strip_character(TextString::kStripStart, '0');
    EXPECT_STREQ(zeros.c_str(), "");
    TextString padded("00120");
    padded.strip_character(TextString::kStripBoth, '0');
    EXPECT_STREQ(padded.c_str(), "12");
    TextString trailing("x..");
    trailing.strip_character(TextString::kStripEnd, '.');
    EXPECT_STREQ(trailing.c_str(), "x");
}

TEST(TextStringEdit, UnchangedStripDoesNotCopy)
{
    const TextString source("abc");
    TextString s(source);
    text_testing::AllocationCounter counter;
    s.strip_set(TextString::kStripBoth, " \t");
    s.strip_character(TextString::kStripBoth, 'x');
    EXPECT_TRUE(s.shares_storage_with(source));
    EXPECT_EQ(counter.count(), 0);
}

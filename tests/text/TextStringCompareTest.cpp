// Comparison of TextString: case rules, which side's flag decides, and the
// relational operators.
#include "quillbox/text/TextString.h"

#include <gtest/gtest.h>

using quillbox::TextString;

namespace {

TextString insensitive(const char* text)
{
    TextString s(text);
    s.set_case_sensitive(false);
    return s;
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

struct CompareCase {
    const char* id;
    const char* left;
    bool left_sensitive;
    const char* right;
    int expected_sign;
};

const CompareCase kCompareCases[] = {
    {"ci_equal_other_case", "Hello", false, "HELLO", 0},
    {"cs_differs_other_case", "Hello", true, "HELLO", 1},
    {"cs_unsigned_bytes", "\xe4", true, "z", 1},
    {"ci_high_bytes_exact", "\xe4", false, "\xc4", 1},
    // Folding a-z to A-Z puts '_' (0x5F) after every letter.
    {"ci_underscore_after_z", "_", false, "z", 1},
    {"ci_underscore_after_Z", "_", false, "Z", 1},
    {"cs_underscore_before_a", "_", true, "a", -1},
    {"cs_underscore_after_Z", "_", true, "Z", 1},
    {"prefix_sorts_first", "ab", true, "abc", -1},
    {"ci_prefix_sorts_first", "AB", false, "abc", -1},
    {"empty_equal_null", "", true, nullptr, 0},
};

TEST(TextStringCompare, Compare)
{
    for (const CompareCase& c : kCompareCases) {
        SCOPED_TRACE(c.id);
        TextString left(c.left);
        left.set_case_sensitive(c.left_sensitive);
        EXPECT_EQ(sign(left.compare(c.right)), c.expected_sign);
        if (c.right) {
            EXPECT_EQ(sign(left.compare(TextString(c.right))), c.expected_sign);
        }
    }
}

TEST(TextStringCompare, CompareFirst)
{
    const TextString s = insensitive("Hello world");
    EXPECT_EQ(s.compare_first("HELLO there", 5), 0);
    EXPECT_NE(s.compare_first("HELLO there", 6 + 1), 0);
    EXPECT_EQ(s.compare_first("xyz", 0), 0);
    EXPECT_EQ(s.compare_first("xyz", -3), 0);
    EXPECT_EQ(sign(TextString("Hello").compare_first("HELLO", 5)), 1);
}

TEST(TextStringCompare, LeftStringsFlagDecidesBetweenStrings)
{
    const TextString ci = insensitive("abc");
    const TextString cs("ABC");
    EXPECT_TRUE(ci == cs);
    EXPECT_FALSE(cs == ci);
    EXPECT_TRUE(cs != ci);
    EXPECT_TRUE(cs < ci); // 'A' < 'a' as bytes
    EXPECT_FALSE(ci < cs);
    EXPECT_TRUE(ci <= cs);
    EXPECT_TRUE(ci >= cs);
}

TEST(TextStringCompare, StringsFlagDecidesAgainstAPlainText)
{
    const TextString ci = insensitive("abc");
    const TextString cs("abc");
    // String on the left.
    EXPECT_TRUE(ci == "ABC");
    EXPECT_FALSE(cs == "ABC");
    EXPECT_TRUE(cs > "ABC");
    EXPECT_TRUE(ci >= "ABC");
    EXPECT_TRUE(ci <= "ABC");
    EXPECT_FALSE(ci < "ABC");
    // Plain text on the left: still the string's flag.
    EXPECT_TRUE("ABC" == ci);
    EXPECT_FALSE("ABC" != ci);
    EXPECT_TRUE("ABC" != cs);
    EXPECT_TRUE("ABC" < cs);
    EXPECT_FALSE("ABC" < ci);
    EXPECT_TRUE("ABC" <= ci);
    EXPECT_TRUE("ABD" > ci);
    EXPECT_TRUE("abc" >= cs);
}

TEST(TextStringCompare, UnderscoreOrderingDependsOnTheFlag)
{
    // The two folds disagree on order only: "A_" vs "Az".
    const TextString ci = insensitive("A_");
    const TextString cs("A_");
    EXPECT_TRUE(ci > "Az");
    EXPECT_TRUE(cs < "Az");
    EXPECT_TRUE("Az" < ci);
    EXPECT_TRUE("Az" > cs);
}

// TextSlice: effective length, extraction, assignment and comparison.
#include "quillbox/text/TextSlice.h"

#include <gtest/gtest.h>

#include <type_traits>

using quillbox::TextSlice;
using quillbox::TextString;

// A slice of a temporary would dangle at once.
static_assert(!std::is_constructible_v<TextSlice, TextString&&, int16_t, int16_t>);

struct EffectiveCase {
    const char* id;
    int16_t start;
    int16_t length;
    int16_t expected_length;
    const char* expected_text;
};

const EffectiveCase kEffectiveCases[] = {
    {"past_the_end", 4, 5, 2, "ef"},
    {"inside", 1, 3, 3, "bcd"},
    {"at_end", 6, 3, 0, ""},
    {"beyond_end", 9, 3, 0, ""},
    {"negative_start", -2, 3, 0, ""},
    {"negative_length", 2, -1, 0, ""},
    {"whole", 0, 6, 6, "abcdef"},
};

TEST(TextSlice, EffectiveLengthAndText)
{
    for (const EffectiveCase& c : kEffectiveCases) {
        SCOPED_TRACE(c.id);
        TextString s("abcdef");
        const TextSlice slice(s, c.start, c.length);
        EXPECT_EQ(slice.effective_length(), c.expected_length);
        EXPECT_STREQ(slice.to_text().c_str(), c.expected_text);
    }
}

TEST(TextSlice, TextTakenFromASliceIsCaseSensitive)
{
    TextString s("ABCdef");
    s.set_case_sensitive(false);
    const TextString part = s.slice(0, 3).to_text();
    EXPECT_TRUE(part.is_case_sensitive());
    EXPECT_EQ(part.find("abc"), -1);
}

TEST(TextSlice, AssignmentReplacesTheEffectiveCharacters)
{
    TextString s("abcdef");
    s.slice(1, 2) = "XY";
    EXPECT_STREQ(s.c_str(), "aXYdef");
    s.slice(4, 10) = "!";
    EXPECT_STREQ(s.c_str(), "aXYd!");
    s.slice(0, 1) = s; // the string itself as the text
    EXPECT_STREQ(s.c_str(), "aXYd!XYd!");
}

TEST(TextSlice, ComparesOverItsStatedLength)
{
    TextString s("abcdef");
    const TextSlice slice(s, 1, 3);
    EXPECT_TRUE(slice == "bcd");
    EXPECT_TRUE(slice == "bcdxyz"); // strncmp: equal to every text it begins
    EXPECT_TRUE(slice != "bc");     // the stated length reaches past "bc"
    EXPECT_TRUE(slice < "bce");
    EXPECT_TRUE(slice > "bca");
    EXPECT_FALSE(slice == "BCD");
    // A slice that runs past the end still compares up to the string's end.
    const TextSlice tail(s, 4, 5);
    EXPECT_TRUE(tail == "ef");
    EXPECT_TRUE(tail != "efg");
}

TEST(TextSlice, FoldsCaseWhenTheStringIsCaseInsensitive)
{
    TextString s("aBcDeF");
    s.set_case_sensitive(false);
    EXPECT_TRUE(TextSlice(s, 1, 3) == "bcd");
    EXPECT_TRUE(TextSlice(s, 1, 3) == "BCD");
}

TEST(TextSlice, TwoSlicesCompareOverTheShorterLength)
{
    TextString a("prefix-one");
    TextString b("prefix-two");
    EXPECT_TRUE(TextSlice(a, 0, 7) == TextSlice(b, 0, 9));
    EXPECT_TRUE(TextSlice(a, 0, 8) != TextSlice(b, 0, 9));
    EXPECT_TRUE(TextSlice(a, 0, 8) < TextSlice(b, 0, 9));
    EXPECT_TRUE(TextSlice(b, 0, 8) > TextSlice(a, 0, 9));
}

TEST(TextSlice, Concatenation)
{
    TextString s("abcdef");
    const TextSlice head(s, 0, 2);
    const TextSlice tail(s, 4, 9);
    EXPECT_STREQ((head + tail).c_str(), "abef");
    EXPECT_STREQ((head + "-").c_str(), "ab-");
    EXPECT_STREQ(("-" + tail).c_str(), "-ef");
    EXPECT_STREQ((TextString("x") + tail).c_str(), "xef");
    EXPECT_STREQ((head + TextString("x")).c_str(), "abx");
    TextString appended("=");
    appended.append(tail);
    appended += head;
    EXPECT_STREQ(appended.c_str(), "=efab");
    TextString assigned;
    assigned = tail;
    EXPECT_STREQ(assigned.c_str(), "ef");
}

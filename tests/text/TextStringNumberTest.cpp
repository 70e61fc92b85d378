// Numbers and the output stream of TextString.
#include "quillbox/text/TextString.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

using quillbox::TextString;

struct AtolCase {
    const char* text;
    int32_t expected32;
    int16_t expected16;
};

const AtolCase kAtolCases[] = {
    {"  -42abc", -42, -42},
    {"abc", 0, 0},
    {"", 0, 0},
    {"+17", 17, 17},
    {"\t\n\v\f\r 5", 5, 5},
    {"- 5", 0, 0},
    {"12 34", 12, 12},
    {"70000", 70000, 4464},          // low 16 bits of 0x11170
    {"65535", 65535, -1},
    {"-32769", -32769, 32767},
    {"2147483647", 2147483647, -1},
    {"4294967297", 1, 1},            // wraps instead of overflowing
    {"0x1f", 0, 0},
};

TEST(TextStringNumber, ReadsLikeAtol)
{
    for (const AtolCase& c : kAtolCases) {
        SCOPED_TRACE(c.text);
        const TextString s(c.text);
        EXPECT_EQ(s.to_int32(), c.expected32);
        EXPECT_EQ(s.to_int16(), c.expected16);
    }
}

TEST(TextStringNumber, ConstructedFromIntegers)
{
    EXPECT_STREQ(TextString(int16_t{-32768}).c_str(), "-32768");
    EXPECT_STREQ(TextString(int16_t{0}).c_str(), "0");
    EXPECT_STREQ(TextString(int32_t{2147483647}).c_str(), "2147483647");
    EXPECT_STREQ(TextString(int32_t{-2147483647 - 1}).c_str(), "-2147483648");
    EXPECT_TRUE(TextString(int32_t{5}).is_case_sensitive());
}

TEST(TextStringStream, AppendsWhatIsWritten)
{
    TextString s("n=");
    s.output_stream() << 42 << ' ' << -7 << " end";
    EXPECT_STREQ(s.c_str(), "n=42 -7 end");
    EXPECT_EQ(s.length(), 11);
}

TEST(TextStringStream, KeepsFormattingStateBetweenWrites)
{
    TextString s;
    s.output_stream() << std::fixed << std::setprecision(2) << std::setfill('0');
    s.output_stream() << 3.14159;
    EXPECT_STREQ(s.c_str(), "3.14");
    s.output_stream() << std::setw(7);
    s.output_stream() << 2.5; // width, fill, fixed and precision all kept
    EXPECT_STREQ(s.c_str(), "3.140002.50");
    s.output_stream() << 1.0; // width applies to one write only, as on any ostream
    EXPECT_STREQ(s.c_str(), "3.140002.501.00");
    s.output_stream() << std::scientific << 1500.0;
    EXPECT_STREQ(s.c_str(), "3.140002.501.001.50e+03");
}

TEST(TextStringStream, LeftAlignedFill)
{
    TextString s;
    s.output_stream() << std::left << std::setfill('.') << std::setw(5) << 12 << '|';
    EXPECT_STREQ(s.c_str(), "12...|");
}

TEST(TextStringStream, PositionedStreamCutsTheText)
{
    TextString s("value: 000");
    s.output_stream(7) << 12;
    EXPECT_STREQ(s.c_str(), "value: 12");
    s.output_stream(0) << "x";
    EXPECT_STREQ(s.c_str(), "x");
    s.output_stream(99) << "y"; // outside the text: nothing is cut
    EXPECT_STREQ(s.c_str(), "xy");
    s.output_stream(-1) << "z";
    EXPECT_STREQ(s.c_str(), "xyz");
}

TEST(TextStringStream, FollowsTheStringAcrossAssignment)
{
    TextString s;
    s.output_stream() << std::setprecision(3);
    s = "reset:";
    s.output_stream() << 2.0 / 3.0;
    EXPECT_STREQ(s.c_str(), "reset:0.667");
}

TEST(TextStringStream, WritingNeverChangesAStringThatShared)
{
    TextString s("base");
    s.output_stream(); // the stream exists before the copy
    const TextString copy(s);
    s.output_stream() << "+more";
    EXPECT_STREQ(s.c_str(), "base+more");
    EXPECT_STREQ(copy.c_str(), "base");
}

// The one-pass header finder against the pattern engine running the same
// pattern, on texts made of the characters that matter to it.
#include "quillbox/scanner/MethodHeader.h"
#include "quillbox/text/pattern/Pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using quillbox::find_method_header;
using quillbox::kMethodHeaderPattern;
using quillbox::Pattern;
using quillbox::PatternMatch;
using quillbox::TextString;

struct HeaderCase {
    const char* id;
    const char* text;
    int16_t from;
    int16_t position;
    int16_t length;
};

void PrintTo(const HeaderCase& c, std::ostream* out)
{
    *out << c.id;
}

const HeaderCase kHeaderCases[] = {
    {"plain", "tqOld(a String) Logical", 0, 0, 15},
    {"leading_blanks_belong_to_it", "x\n \ttqOld (a)", 0, 2, 11},
    {"blanks_before_the_parenthesis", "f \t(a)", 0, 0, 6},
    {"parameters_over_lines", "f(a,\nb) L", 0, 0, 7},
    {"empty_parameters", "f()", 0, 0, 3},
    {"word_then_other_word", "Uses ObjectPAL\n\tother(b)", 0, 15, 9},
    {"later_word_of_a_line", "ab cd(x)", 0, 2, 6},
    {"from_inside_a_word", "abc(x)", 1, 1, 5},
    {"no_identifier", " (x)", 0, -1, 0},
    {"no_closing_parenthesis", "f(a", 0, -1, 0},
    {"high_blank_counts_as_blank", "\xa0" "f(a)", 0, 0, 5},
    {"high_close_stops_the_parameters", "f(a\xa9)", 0, -1, 0},
    {"high_close_then_later_header", "f(a\xa9 g(b)", 0, 4, 5},
    {"from_at_the_end", "f(a)", 4, -1, 0},
    {"from_beyond_the_end", "f(a)", 9, -1, 0},
    {"negative_from", "f(a)", -1, -1, 0},
};

class HeaderCases : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderCases, FindTheLeftmostHeader)
{
    const HeaderCase& c = GetParam();
    const PatternMatch match = find_method_header(TextString(c.text), c.from);
    EXPECT_EQ(match.position, c.position);
    EXPECT_EQ(match.length, c.length);
}

INSTANTIATE_TEST_SUITE_P(Texts, HeaderCases, ::testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(MethodHeader, AgreesWithThePatternEngine)
{
    static const char kAlphabet[] = {'a', 'Z', '_', '7', ' ', '\t', '(', ')', '\n', ',', '\xa0', '\xa9', '\xe1', '\x89'};
    const Pattern pattern(kMethodHeaderPattern);
    ASSERT_FALSE(pattern.in_error());
    std::mt19937 random(77);
    std::uniform_int_distribution<int> pick(0, int(sizeof kAlphabet) - 1);
    std::uniform_int_distribution<int> length(0, 40);
    int found = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += kAlphabet[pick(random)];
        TextString subject(text.c_str());
        subject.set_case_sensitive(round % 2 == 0);
        const int16_t from = int16_t(std::uniform_int_distribution<int>(0, int(text.size()))(random));
        const PatternMatch expected = pattern.search(subject, from);
        const PatternMatch actual = find_method_header(subject, from);
        ASSERT_EQ(actual.position, expected.position) << "text '" << text << "' from " << from;
        ASSERT_EQ(actual.length, expected.length) << "text '" << text << "' from " << from;
        found += expected.found() ? 1 : 0;
    }
    // The comparison means something only when both sides find headers.
    EXPECT_GT(found, 1000);
}

// A Uses text full of "(" that no ")" follows, where a backtracking search
// takes time quadratic in the text: the finder answers in one pass.
TEST(MethodHeader, HandlesUnclosedParenthesesInOnePass)
{
    std::string text;
    while (text.size() < 32000)
        text += "name(a, ";
    EXPECT_FALSE(find_method_header(TextString(text.c_str()), 0).found());
    text += ")";
    const PatternMatch match = find_method_header(TextString(text.c_str()), 8);
    EXPECT_EQ(match.position, 8);
    EXPECT_EQ(match.length, int16_t(text.size() - 8));
}

} // namespace

// Mnemonic prefixes and the line breaking of static texts.
#include "win/user/controls/StaticText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win::controls;

struct PrefixCase {
    const char* id;
    const char* text;
    Prefix prefix;
    const char* shown;
    int underline;
    char mnemonic;
};

class ControlPrefix : public testing::TestWithParam<PrefixCase> {};

TEST_P(ControlPrefix, RemovesPrefixes)
{
    const PrefixCase& c = GetParam();
    const ShownText shown = shown_text(c.text, c.prefix);
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.underline, c.underline);
    if (c.prefix == Prefix::Mnemonic) {
        EXPECT_EQ(mnemonic_of(c.text), c.mnemonic);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlPrefix,
                         testing::Values(PrefixCase{"first", "&File", Prefix::Mnemonic, "File", 0, 'f'},
                                         PrefixCase{"inside", "E&xit", Prefix::Mnemonic, "Exit", 1, 'x'},
                                         PrefixCase{"doubled", "A&&B", Prefix::Mnemonic, "A&B", -1, '\0'},
                                         PrefixCase{"doubled_then_mnemonic", "&&&Go", Prefix::Mnemonic, "&Go", 1, 'g'},
                                         PrefixCase{"first_of_two", "&a&b", Prefix::Mnemonic, "ab", 0, 'a'},
                                         PrefixCase{"trailing", "x&", Prefix::Mnemonic, "x", -1, '\0'},
                                         PrefixCase{"accented_mnemonic", "&\xC9t\xE9", Prefix::Mnemonic, "\xC9t\xE9", 0, '\xE9'},
                                         PrefixCase{"no_prefix_style", "A & B", Prefix::Literal, "A & B", -1, '\0'}),
                         [](const auto& info) { return std::string(info.param.id); });

namespace {

std::vector<std::string> wrapped(std::string_view text, int width, Wrap wrap = Wrap::Words)
{
    std::vector<std::string> out;
    for (const TextSpan& span : wrap_lines(text, width, fixed_width_measure(6), wrap))
        out.emplace_back(text.substr(static_cast<size_t>(span.start), static_cast<size_t>(span.end - span.start)));
    return out;
}

} // namespace

TEST(StaticText, WrapsAtBlanksAndDropsTheBlanksAtTheBreak)
{
    EXPECT_EQ(wrapped("one two three", 48), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(wrapped("one   two", 30), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(wrapped("abcdefghij", 30), (std::vector<std::string>{"abcde", "fghij"}));
    EXPECT_EQ(wrapped("a\r\nb\nc", 30), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(wrapped("", 30), (std::vector<std::string>{""}));
    EXPECT_EQ(wrapped("one two three", 48, Wrap::None), (std::vector<std::string>{"one two three"}));
}

// TextTokenizer: the empty-token rules.
#include "quillbox/text/TextTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using quillbox::TextString;
using quillbox::TextTokenizer;

namespace {

// Copies each token into a std::string so a whole sequence can be compared with an expected vector
// at once.
std::vector<std::string> tokens_of(const char* text, const char* delimiters)
{
    TextTokenizer tokenizer(text, delimiters);
    std::vector<std::string> tokens;
    TextString token;
    // The cap of 100 bounds a tokenizer that never reports its end: the comparison then fails
    // instead of the test hanging.
    while (tokenizer.next(token) && tokens.size() < 100)
        tokens.emplace_back(token.c_str());
    return tokens;
}

} // namespace

struct TokenCase {
    const char* id;
    const char* text;
    const char* delimiters;
    std::vector<std::string> expected;
};

// In "a,,b," the double comma yields no empty token but the final comma yields one. Several
// delimiters at the end still give a single empty token, so "a\t\t" is {"a", ""}.
const TokenCase kTokenCases[] = {
    {"runs_yield_nothing_trailing_yields_empty", "a,,b,", ",", {"a", "b", ""}},
    {"empty_text_yields_nothing", "", ",", {}},
    {"null_text_yields_nothing", nullptr, ",", {}},
    {"lone_delimiter_one_empty", ",", ",", {""}},
    {"leading_delimiters_skipped", ",,a", ",", {"a"}},
    {"no_delimiter", "abc", ",", {"abc"}},
    {"lines", "one\ntwo\n\nthree", "\n", {"one", "two", "three"}},
    {"several_trailing", "a\t\t", "\t", {"a", ""}},
    {"null_delimiters_whole_text", "a,b", nullptr, {"a,b"}},
    {"set_of_two", "a b|c", " |", {"a", "b", "c"}},
};

TEST(TextTokenizer, EmptyTokenRules)
{
    for (const TokenCase& c : kTokenCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tokens_of(c.text, c.delimiters), c.expected);
    }
}

TEST(TextTokenizer, StaysOverOnceEnded)
{
    TextTokenizer tokenizer("a,", ",");
    TextString token;
    EXPECT_TRUE(tokenizer.next(token));
    EXPECT_TRUE(tokenizer.next(token));
    // The empty token after the final comma comes with a true result, so only the return value
    // tells it from the end.
    EXPECT_STREQ(token.c_str(), "");
    EXPECT_FALSE(tokenizer.next(token));
    EXPECT_FALSE(tokenizer.next(token));
}

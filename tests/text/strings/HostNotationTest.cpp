// The rewriting of host pattern notation into the library's dialect.
#include "quillbox/text/StringFunctionsHostNotation.h"
#include "quillbox/text/pattern/Pattern.h"

#include <gtest/gtest.h>

namespace {

using quillbox::Pattern;
using quillbox::rewrite_host_pattern;
using quillbox::TextString;

struct RewriteCase {
    const char* id;
    const char* host;
    const char* dialect;
};

// Each row pins one step or the order between steps.
const RewriteCase kRewriteCases[] = {
    {"two_dots_any_run", "..", ".*"},
    {"three_dots_resume_after_insert", "...", ".*."},
    {"four_dots", "....", ".*.*"},
    {"plus_pairs_halved", "++++", "++"},
    {"odd_plus_run", "+++", "++"},
    {"tags_and_any", "a@c&x&", "a.c@x@"},
    {"caret_pair_first_only", "^^a^^", "^a^^"},
    {"caret_run", "^^^^", "^^^"},
    {"at_pair_is_not_a_run", "@@", ".."},          // "@" rewrites after ".." did
    {"dot_at_dot_is_three_any", ".@.", "..."},     // same: not ".*."
    {"ampersands_become_tags", "&&", "@@"},         // after "@" became "."
    {"escaped_at_becomes_escaped_dot", "\\@", "\\."},
    {"dialect_specials_kept", "^[a-z]*?\\$x$", "^[a-z]*?\\$x$"},
    {"plain_text_kept", "abc", "abc"},
    {"empty", "", ""},
};

class RewriteTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteTest, GivesTheDialectForm)
{
    const RewriteCase& c = GetParam();
    EXPECT_STREQ(rewrite_host_pattern(TextString(c.host)).c_str(), c.dialect);
}

INSTANTIATE_TEST_SUITE_P(Table, RewriteTest, testing::ValuesIn(kRewriteCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(HostNotationTest, LeavesTheHostTextAlone)
{
    TextString host("a..b");
    TextString rewritten = rewrite_host_pattern(host);
    EXPECT_STREQ(host.c_str(), "a..b");
    EXPECT_STREQ(rewritten.c_str(), "a.*b");
}

TEST(HostNotationTest, RewritesEvenWhenTheHostTextIsCaseInsensitive)
{
    // The steps contain no letters, but the result is a new, case-sensitive string.
    TextString host("A..");
    host.set_case_sensitive(false);
    TextString rewritten = rewrite_host_pattern(host);
    EXPECT_STREQ(rewritten.c_str(), "A.*");
    EXPECT_TRUE(rewritten.is_case_sensitive());
}

TEST(HostNotationTest, CallersAtNeverReachesTheCompilerAsATagMark)
{
    // As a tag mark, "@" would report only what follows it; as "any" it is
    // part of the match.
    Pattern pattern(rewrite_host_pattern(TextString("a@c")));
    TextString subject("xabc");
    TextString matched;
    int16_t position = 0;
    ASSERT_TRUE(pattern.search_text(subject, &matched, position));
    EXPECT_EQ(position, 1);
    EXPECT_STREQ(matched.c_str(), "abc");
}

TEST(HostNotationTest, FullLengthTextStaysWithinTheLimit)
{
    std::string host(TextString::kMaxLength, '.');
    TextString rewritten = rewrite_host_pattern(TextString(host.c_str()));
    // ".." pairs become ".*": the length is kept, never grown past the limit.
    EXPECT_EQ(rewritten.length(), TextString::kMaxLength);
    EXPECT_EQ(rewritten[0], '.');
    EXPECT_EQ(rewritten[1], '*');
    EXPECT_EQ(rewritten[TextString::kMaxLength - 1], '.'); // the odd one out
}

} // namespace

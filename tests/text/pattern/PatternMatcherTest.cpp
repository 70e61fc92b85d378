// The matcher's bounds: the memo on pathological patterns, the frame stack on
// patterns with thousands of closures. No timing here: a matcher that went
// exponential or recursed per character would hang or crash these tests.
#include "text/pattern/PatternTestSupport.h"

#include "quillbox/text/pattern/PatternMatcher.h"
#include "quillbox/text/pattern/PatternProgram.h"

#include <gtest/gtest.h>

#include <string>

using quillbox::Pattern;
using quillbox::PatternMatch;
using quillbox::PatternMatcher;
using quillbox::PatternProgram;
using pattern_test::subject;

namespace {

std::string repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(PatternMatcher, NestedClosuresOnALongRunFail)
{
    Pattern pattern("a*a*a*a*a*a*a*a*a*b");
    std::string text(32000, 'a');
    EXPECT_FALSE(pattern.search(subject(text), 0).found());
    EXPECT_EQ(pattern.count(subject(text), 0), 0);
    EXPECT_FALSE(pattern.reverse_search(subject(text), -1).found());

    // With a "b" in the text but out of reach of the run, every start in the
    // run backtracks fully: the memo has to take over.
    text.replace(31990, 2, "cb");
    PatternProgram program(pattern.node_string());
    PatternMatcher matcher(program, subject(text));
    PatternMatch match = matcher.search(0);
    EXPECT_EQ(match.position, 31991);
    EXPECT_EQ(match.length, 1);
    EXPECT_TRUE(matcher.memo_active());
    match = pattern.reverse_search(subject(text), 31990);
    EXPECT_FALSE(match.found());
}

TEST(PatternMatcher, NestedClosuresStillFindTheirMatch)
{
    Pattern pattern("a*a*a*a*a*a*a*a*a*b");
    std::string text = std::string(32000, 'a') + "b";
    PatternMatch match = pattern.search(subject(text), 0);
    EXPECT_EQ(match.position, 0);
    EXPECT_EQ(match.length, 32001);
    match = pattern.search(subject(text), 31000);
    EXPECT_EQ(match.position, 31000);
    EXPECT_EQ(match.length, 1001);
}

TEST(PatternMatcher, OrdinarySearchesNeedNoMemo)
{
    Pattern pattern("x@[0-9]+@");
    std::string text = repeat("abc x12 yy ", 2000);
    PatternProgram program(pattern.node_string());
    PatternMatcher matcher(program, subject(text));
    EXPECT_EQ(matcher.search(0).position, 5);
    EXPECT_FALSE(matcher.memo_active());
}

TEST(PatternMatcher, MemoKeepsTagsOfTheSucceedingPath)
{
    // Backtracking over many candidates (memo on from the start) must not
    // change which pair of tag marks is reported.
    Pattern pattern(".*@a@b.*@c@");
    std::string text = repeat("ab", 50) + "c" + repeat("a", 50);
    PatternProgram program(pattern.node_string());
    for (int64_t budget : {int64_t(-1), int64_t(0), int64_t(7)}) {
        PatternMatcher matcher(program, subject(text), budget);
        PatternMatch match = matcher.search(0);
        EXPECT_EQ(match.position, 100) << budget;
        EXPECT_EQ(match.length, 1) << budget;
    }
}

TEST(PatternMatcher, ThousandsOfClosures)
{
    // 5000 stars: one frame each on an explicit stack.
    Pattern stars((repeat("a*", 5000) + "b").c_str());
    ASSERT_FALSE(stars.in_error());
    std::string text = std::string(300, 'a');
    EXPECT_FALSE(stars.search(subject(text), 0).found());
    PatternMatch match = stars.search(subject(text + "b"), 0);
    EXPECT_EQ(match.position, 0);
    EXPECT_EQ(match.length, 301);

    // 10000 optionals are never revisited and need no frames at all.
    Pattern optionals((repeat("a?", 10000) + "c").c_str());
    match = optionals.search(subject(std::string(500, 'a') + "c"), 0);
    EXPECT_EQ(match.position, 0);
    EXPECT_EQ(match.length, 501);

    // Plus closures separated by literals.
    Pattern pluses(repeat("[ab]+a", 2000).c_str());
    EXPECT_FALSE(pluses.search(subject(repeat("ab", 1500)), 0).found());
}

TEST(PatternMatcher, ReverseSearchOverALongRunIsLinear)
{
    Pattern pattern("a*b");
    std::string text = "b" + std::string(20000, 'a');
    PatternMatch match = pattern.reverse_search(subject(text), -1);
    EXPECT_EQ(match.position, 0);
    EXPECT_EQ(match.length, 1);
}

} // namespace

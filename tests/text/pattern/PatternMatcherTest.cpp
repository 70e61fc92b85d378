// The matcher's bounds: the memo on pathological patterns, the frame stack on
// patterns with thousands of closures. No timing here: a matcher that went
// exponential or recursed per character would hang or crash these tests.
#include "text/pattern/PatternTestSupport.h"

#include "text/pattern/ReferenceMatcher.h"

#include "quillbox/text/pattern/PatternMatcher.h"
#include "quillbox/text/pattern/PatternProgram.h"

#include <gtest/gtest.h>

#include <cstring>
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

// k closures "a*" then "b" over n characters: the memo switches on by itself
// and must still find the lone "b" (or the whole run with its "b").
TEST(PatternMatcher, ClosureFamilyOverKAndLength)
{
    struct Row {
        int k;
        int n;
        const char* ending;
        int position; // -1: none
        int length;
    };
    const Row rows[] = {
        {1, 32000, "cb", 31999, 1}, {3, 32000, "cb", 31999, 1}, {9, 32767, "cb", 32766, 1},
        {20, 32000, "cb", 31999, 1}, {9, 5000, "bc", 0, 4999}, {9, 5000, "ca", -1, 0},
        {20, 300, "", -1, 0},
    };
    for (const Row& row : rows) {
        std::string pattern_text = repeat("a*", row.k) + "b";
        Pattern pattern(pattern_text.c_str());
        std::string text = std::string(size_t(row.n) - std::strlen(row.ending), 'a') + row.ending;
        PatternMatch match = pattern.search(subject(text), 0);
        EXPECT_EQ(match.position, row.position) << row.k << " " << row.n << " " << row.ending;
        if (row.position >= 0) {
            EXPECT_EQ(match.length, row.length) << row.k << " " << row.n << " " << row.ending;
        }
    }
    // The memo, switched on by the first run, must carry the second run's
    // liveness over thousands of positions.
    Pattern pattern((repeat("a*", 9) + "b").c_str());
    std::string text = std::string(3000, 'a') + "c" + std::string(3000, 'a') + "b";
    PatternProgram program(pattern.node_string());
    PatternMatcher matcher(program, subject(text));
    PatternMatch match = matcher.search(0);
    EXPECT_TRUE(matcher.memo_active());
    EXPECT_EQ(match.position, 3001);
    EXPECT_EQ(match.length, 3001);
}

// The memo on from the first step, on part-way and off, against the plain
// backtracker, on the cases where pruning by liveness could go wrong: empty
// matches, anchors (a begin anchor after the first step depends on the
// search start), case-insensitive literals and classes, and code page 1252
// letters above 0x80, which classes look up under their low seven bits
// while literals compare them exactly.
TEST(PatternMatcher, MemoAgreesWithTheBacktracker)
{
    const char* const patterns[] = {
        "a*", "a*$", "^a*", "b*@a*@", "[a-z]+", "[a-z]*[A-Z]+$", "A+a*", "a?a*a", "[^a]*a+b", "\xE1*a+",
        ".*$", "a*\xDE" "b", "@[a-c]*@a$", "a*a*a*a*b",
    };
    const char* const texts[] = {
        "", "aaa", "aAbB\n", "\xE1\xC1" "ab", "aaab\naab", "ba\xE1" "aA", "xaaab", "ccc\n\n", "aaaaaaaaaaaaaacb",
    };
    for (const char* p : patterns) {
        Pattern pattern(p);
        ASSERT_FALSE(pattern.in_error()) << p;
        PatternProgram program(pattern.node_string());
        for (const char* text_bytes : texts) {
            std::string text = text_bytes;
            for (bool case_sensitive : {true, false}) {
                reference::Matcher expected(pattern.node_string(), text, case_sensitive);
                for (int from = 0; from <= int(text.size()); ++from) {
                    reference::Match want = expected.search(from);
                    for (int64_t budget : {int64_t(-1), int64_t(0), int64_t(2)}) {
                        PatternMatcher matcher(program, subject(text, case_sensitive), budget);
                        PatternMatch got = matcher.search(from);
                        EXPECT_EQ(got.position, want.position) << p << " in " << text_bytes << " from " << from
                                                               << " budget " << budget << " case " << case_sensitive;
                        EXPECT_EQ(got.length, want.length) << p << " in " << text_bytes << " from " << from;
                    }
                }
                PatternMatcher whole(program, subject(text, case_sensitive), 0);
                EXPECT_EQ(whole.reverse_search().position, expected.reverse_search(-1).position) << p << " " << text_bytes;
            }
        }
    }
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

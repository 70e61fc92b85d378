// The QBSTRING exports' main paths, literal and pattern.
#include "StringFunctionsSupport.h"

#include <string>

namespace {

using namespace strings_testing;

using StringFunctionsTest = LibraryTest;

struct CountCase {
    const char* id;
    Mode mode;
    const char* text;
    const char* sought;
    int16_t count;
};

const CountCase kCountCases[] = {
    {"banana_a", Mode::Literal, "banana", "a", 3},
    {"no_overlap", Mode::Literal, "aaaa", "aa", 2},
    {"absent", Mode::Literal, "abc", "x", 0},
    {"case_sensitive_by_default", Mode::Literal, "Banana", "b", 0},
    {"specials_are_literal", Mode::Literal, "a..b a.*b", "..", 1},
    {"pattern_any_one", Mode::Pattern, "abc axc ac", "a@c", 2},
    {"pattern_any_run_is_greedy", Mode::Pattern, "abcabc", "a..c", 1},
    {"pattern_class_closure", Mode::Pattern, "a1 b22 c333", "[0-9]+", 3},
    {"pattern_empty_matches_count", Mode::Pattern, "abc", "x*", 3},
    {"pattern_that_fails_to_compile", Mode::Pattern, "abc", "*a", 0},
};

class CountTest : public LibraryTest, public testing::WithParamInterface<CountCase> {};

TEST_P(CountTest, CountsAndRemembersTheCount)
{
    const CountCase& c = GetParam();
    enter(c.mode);
    EXPECT_EQ(QBSTRINGCOUNT(c.text, c.sought), c.count);
    EXPECT_EQ(QBSTRINGGETCOUNT(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Table, CountTest, testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(StringFunctionsTest, EmptySearchTextCountsNothingAndKeepsTheLastCount)
{
    EXPECT_EQ(QBSTRINGCOUNT("banana", "a"), 3);
    EXPECT_EQ(QBSTRINGCOUNT("banana", ""), 0);
    EXPECT_EQ(QBSTRINGGETCOUNT(), 3);
}

TEST_F(StringFunctionsTest, LastCountStartsAtZero)
{
    EXPECT_EQ(QBSTRINGGETCOUNT(), 0);
}

struct ReplaceAllCase {
    const char* id;
    Mode mode;
    const char* text;
    const char* sought;
    const char* replacement;
    const char* result;
    int16_t count;
};

const ReplaceAllCase kReplaceAllCases[] = {
    {"growing_replacement_not_replaced_again", Mode::Literal, "aaa", "a", "aa", "aaaaaa", 3},
    {"shrinking", Mode::Literal, "a--b--c", "--", "-", "a-b-c", 2},
    {"to_nothing", Mode::Literal, "banana", "a", "", "bnn", 3},
    {"absent", Mode::Literal, "abc", "x", "y", "abc", 0},
    {"pattern_digit_runs", Mode::Pattern, "a1b22c", "[0-9]+", "#", "a#b#c", 2},
    {"pattern_any_run", Mode::Pattern, "<a><b>", "<..>", "x", "x", 1},
    {"pattern_empty_matches", Mode::Pattern, "abc", "x*", "-", "---", 3},
    {"pattern_in_error_replaces_nothing", Mode::Pattern, "abc", "a**", "x", "abc", 0},
};

class ReplaceAllTest : public LibraryTest, public testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrenceAndCountsThem)
{
    const ReplaceAllCase& c = GetParam();
    enter(c.mode);
    EXPECT_STREQ(QBSTRINGREPLACEALL(c.text, c.sought, c.replacement), c.result);
    EXPECT_EQ(QBSTRINGGETCOUNT(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceAllTest, testing::ValuesIn(kReplaceAllCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(StringFunctionsTest, EmptySearchTextReturnsEmptyAndLeavesTheWorkingTextAlone)
{
    // The previous result points into the working text: it must survive
    // every early return.
    const char* previous = QBSTRINGINSERT("keep", "", 1);
    int16_t position = 1;
    EXPECT_STREQ(QBSTRINGREPLACEALL("abc", "", "x"), "");
    EXPECT_STREQ(QBSTRINGREPLACE("abc", "", 1, "x"), "");
    EXPECT_STREQ(QBSTRINGSEARCH("abc", "", &position), "");
    EXPECT_STREQ(QBSTRINGSEARCHR("abc", "", &position), "");
    EXPECT_EQ(QBSTRINGCOUNT("abc", ""), 0);
    EXPECT_STREQ(previous, "keep");
    EXPECT_EQ(position, 1);
}

TEST_F(StringFunctionsTest, EmptyReplaceAllKeepsTheLastCount)
{
    QBSTRINGREPLACEALL("aaa", "a", "b");
    QBSTRINGREPLACEALL("aaa", "", "b");
    EXPECT_EQ(QBSTRINGGETCOUNT(), 3);
}

TEST_F(StringFunctionsTest, ReplaceChangesOneOccurrenceAndNotTheLastCount)
{
    QBSTRINGCOUNT("xx", "x");
    EXPECT_STREQ(QBSTRINGREPLACE("aaa", "a", 2, "b"), "aba");
    EXPECT_STREQ(QBSTRINGREPLACE("a-b-c", "-", 1, "+"), "a+b-c");
    EXPECT_EQ(QBSTRINGGETCOUNT(), 2);
    QBSTRINGSETREGX();
    EXPECT_STREQ(QBSTRINGREPLACE("a1b22", "[0-9]+", 3, "#"), "a1b#");
}

TEST_F(StringFunctionsTest, SearchReportsYOrTheMatchedText)
{
    EXPECT_EQ(search("abcb", "b", 1).text, "Y");
    QBSTRINGSETREGX();
    SearchResult found = search("abxxd", "b..d", 1);
    EXPECT_EQ(found.text, "bxxd");
    EXPECT_EQ(found.position, 2);
}

TEST_F(StringFunctionsTest, TagMarksSelectTheReportedPartAndItsPosition)
{
    QBSTRINGSETREGX();
    SearchResult found = search("ax12y", "x&[0-9]+&", 1);
    EXPECT_EQ(found.text, "12");
    EXPECT_EQ(found.position, 3);
    QBSTRINGSETREGX();
    found = search("name.tar.gz", "\\.&..&", 1); // host ".." inside a tag pair
    EXPECT_EQ(found.text, "tar.gz");
    EXPECT_EQ(found.position, 6);
}

TEST_F(StringFunctionsTest, HostCaretsAndPlusesReachTheDialect)
{
    QBSTRINGSETREGX();
    EXPECT_EQ(search("ba", "^^a", 1).text, ""); // anchored at the search start
    QBSTRINGSETREGX();
    EXPECT_EQ(search("ba", "^^a", 2).text, "a");
    QBSTRINGSETREGX();
    SearchResult run = search("baaa", "a++", 1);
    EXPECT_EQ(run.text, "aaa");
    EXPECT_EQ(run.position, 2);
}

TEST_F(StringFunctionsTest, ReverseSearchFindsTheLastOccurrence)
{
    SearchResult found = search_backwards("abcb", "b", 0);
    EXPECT_EQ(found.text, "Y");
    EXPECT_EQ(found.position, 4);
    QBSTRINGSETREGX();
    found = search_backwards("a1b22c", "[0-9]+", 0);
    EXPECT_EQ(found.text, "22");
    EXPECT_EQ(found.position, 4);
}

TEST_F(StringFunctionsTest, ReversePatternMatchLiesWithinTheFirstCharactersButALiteralOnlyStartsThere)
{
    // Literal: an occurrence that starts at or before the position counts,
    // even when it runs past it. Pattern: the match must end within it.
    EXPECT_EQ(search_backwards("abcd", "cd", 3).position, 3);
    QBSTRINGSETREGX();
    EXPECT_EQ(search_backwards("abcd", "c@", 3).text, "");
    QBSTRINGSETREGX();
    SearchResult found = search_backwards("abcd", "c@", 4);
    EXPECT_EQ(found.text, "cd");
    EXPECT_EQ(found.position, 3);
}

TEST_F(StringFunctionsTest, InsertAndRemove)
{
    EXPECT_STREQ(QBSTRINGINSERT("abc", "x", 1), "xabc");
    EXPECT_STREQ(QBSTRINGINSERT("abc", "xy", 2), "axybc");
    EXPECT_STREQ(QBSTRINGINSERT("abc", "x", 4), "abcx");
    EXPECT_STREQ(QBSTRINGINSERT("", "x", 1), "x");
    EXPECT_STREQ(QBSTRINGREMOVE("abcde", 2, 2), "ade");
    EXPECT_STREQ(QBSTRINGREMOVE("abcde", 4, 100), "abc");
}

struct StripCase {
    const char* id;
    const char* text;
    const char* set;
    int16_t mode;
    const char* result;
};

const StripCase kStripCases[] = {
    {"mode0_both_ends", "  ab  ", " ", 0, "ab"},
    {"mode1_end", "  ab  ", " ", 1, "  ab"},
    {"mode2_start", "  ab  ", " ", 2, "ab  "},
    {"other_mode_start", "  ab  ", " ", -1, "ab  "},
    {"large_mode_start", "  ab  ", " ", 32767, "ab  "},
    {"set_of_several", "xyaxyx", "yx", 0, "a"},
    {"inner_characters_kept", "x a x", "x", 0, " a "},
    {"only_set_characters", "xxx", "x", 0, ""},
    {"empty_set", " a ", "", 0, " a "},
    {"case_sensitive_set", "Xax", "x", 0, "Xa"},
};

class StripTest : public LibraryTest, public testing::WithParamInterface<StripCase> {};

TEST_P(StripTest, StripsTheEndsTheModeNames)
{
    const StripCase& c = GetParam();
    EXPECT_STREQ(QBSTRINGSTRIP(c.text, c.set, c.mode), c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, StripTest, testing::ValuesIn(kStripCases),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace

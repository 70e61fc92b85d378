// Literal search, replacement and counting of TextString, in both case modes.
#include "quillbox/text/TextString.h"
#include "text/TextTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using quillbox::TextString;

namespace {

enum Mode : bool { kSensitive = true, kInsensitive = false };

TextString text_in(const char* text, Mode mode)
{
    TextString s(text);
    s.set_case_sensitive(mode);
    return s;
}

} // namespace

struct FindCase {
    const char* id;
    const char* text;
    Mode mode;
    const char* sought;
    int16_t from;
    int16_t expected;
};

const FindCase kFindCases[] = {
    {"ci_finds_other_case", "Hello", kInsensitive, "LL", 0, 2},
    {"cs_misses_other_case", "Hello", kSensitive, "LL", 0, -1},
    {"empty_found_at_from", "abc", kSensitive, "", 3, 3},
    {"empty_beyond_length", "abc", kSensitive, "", 4, -1},
    {"start_beyond_length", "abc", kSensitive, "a", 4, -1},
    {"negative_from", "abc", kSensitive, "a", -1, -1},
    {"from_skips_earlier", "abcabc", kSensitive, "abc", 1, 3},
    {"at_the_very_end", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxab", kSensitive, "ab", 0, 32},
    {"longer_than_text", "ab", kSensitive, "abc", 0, -1},
    {"null_is_empty", "ab", kSensitive, nullptr, 1, 1},
    {"ci_underscore_not_a_letter", "a_b", kInsensitive, "\x7f", 0, -1},
    // '@' | 0x20 is '`': folding must not make them equal.
    {"ci_at_sign_and_backquote", "`x@", kInsensitive, "@", 0, 2},
    {"ci_high_bytes_exact", "\xc4\xe4", kInsensitive, "\xe4", 0, 1},
    {"ci_long_needle_in_block", "0123456789abcdefghijKLMNOPqrstuvwxyz0123", kInsensitive, "klmnopQRS", 0, 20},
    {"cs_first_last_match_middle_differs", "axxb_ayyb_azzb", kSensitive, "azzb", 0, 10},
};

TEST(TextStringSearch, Find)
{
    for (const FindCase& c : kFindCases) {
        SCOPED_TRACE(c.id);
        const TextString s = text_in(c.text, c.mode);
        EXPECT_EQ(s.find(c.sought, c.from), c.expected);
        EXPECT_EQ(s.contains(c.sought, c.from), c.expected >= 0);
        if (c.sought) {
            EXPECT_EQ(s.find(TextString(c.sought), c.from), c.expected);
        }
    }
}

TEST(TextStringSearch, CaseInsensitiveFindAllocatesNothing)
{
    const TextString s = text_in("The Quick Brown Fox", kInsensitive);
    text_testing::AllocationCounter counter;
    EXPECT_EQ(s.find("BROWN fox"), 10);
    EXPECT_EQ(s.count("o"), 2);
    EXPECT_EQ(counter.count(), 0);
}

struct FindLastCase {
    const char* id;
    const char* text;
    Mode mode;
    const char* sought;
    int16_t from;
    int16_t expected;
};

const FindLastCase kFindLastCases[] = {
    {"from_beyond_end", "abab", kSensitive, "ab", 10, 2},
    {"from_inside", "abab", kSensitive, "ab", 1, 0},
    {"from_at_match", "abab", kSensitive, "ab", 2, 2},
    {"negative_means_anywhere", "abab", kSensitive, "ab", -1, 2},
    {"longer_than_text", "ab", kSensitive, "abc", 10, -1},
    {"not_present", "abab", kSensitive, "ba", 0, -1},
    {"ci", "xABxab", kInsensitive, "Ab", 3, 1},
    {"cs_misses_case", "xABx", kSensitive, "ab", -1, -1},
    {"empty_at_from", "abc", kSensitive, "", 1, 1},
    {"empty_anywhere_is_end", "abc", kSensitive, "", -1, 3},
};

TEST(TextStringSearch, FindLast)
{
    for (const FindLastCase& c : kFindLastCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text_in(c.text, c.mode).find_last(c.sought, c.from), c.expected);
    }
}

struct CountCase {
    const char* id;
    const char* text;
    Mode mode;
    const char* sought;
    int16_t from;
    int16_t expected;
};

const CountCase kCountCases[] = {
    {"two_of_a", "xaxa", kSensitive, "a", 0, 2},
    {"without_overlap", "aaaa", kSensitive, "aa", 0, 2},
    {"odd_without_overlap", "aaaaa", kSensitive, "aa", 0, 2},
    {"from_position", "abab", kSensitive, "a", 2, 1},
    {"ci", "aAaA", kInsensitive, "AA", 0, 2},
    {"cs", "aAaA", kSensitive, "AA", 0, 0},
    {"empty_sought_is_zero", "abc", kSensitive, "", 0, 0},
    {"null_sought_is_zero", "abc", kSensitive, nullptr, 0, 0},
    {"from_beyond", "abc", kSensitive, "a", 5, 0},
    {"negative_from", "abc", kSensitive, "a", -3, 0},
    {"one_character_ci", "aAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAx", kInsensitive, "A", 1, 27},
    {"one_character_cs_long", "aAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAxaAx", kSensitive, "x", 2, 14},
};

TEST(TextStringSearch, Count)
{
    for (const CountCase& c : kCountCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text_in(c.text, c.mode).count(c.sought, c.from), c.expected);
    }
}

// Long texts, where a count switches from jumping between occurrences to one
// pass of the first+last filter: overlaps, the last possible start, both
// cases, every kernel block boundary crossed.
TEST(TextStringSearch, CountOverLongTexts)
{
    struct Row {
        const char* id;
        std::string text;
        const char* sought;
        Mode mode;
        int16_t expected;
    };
    const std::string run(1000, 'a');
    std::string spaced;
    for (int i = 0; i < 100; ++i)
        spaced += "..ab....Ab";
    const Row rows[] = {
        {"overlapping_run", run, "aaa", kSensitive, 333},
        {"overlapping_run_ci", run, "AA", kInsensitive, 500},
        {"both_cases_ci", spaced, "ab", kInsensitive, 200},
        {"one_case_cs", spaced, "ab", kSensitive, 100},
        {"upper_only_cs", spaced, "Ab", kSensitive, 100},
        {"last_start", std::string(999, '.') + "b" + "ab", "ab", kSensitive, 1},
        {"cut_at_end", std::string(1000, '.') + "a", "ab", kSensitive, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(text_in(row.text.c_str(), row.mode).count(row.sought, 0), row.expected);
    }
}

struct CountCharacterCase {
    const char* id;
    const char* text;
    char character;
    int16_t from;
    int16_t expected;
    Mode mode = kSensitive;
};

const CountCharacterCase kCountCharacterCases[] = {
    {"character_at_from_not_counted", "\nab\ncd", '\n', 0, 1},
    {"after_from", "a,b,c,d", ',', 2, 2},
    {"from_at_length", "a,b", ',', 3, 0},
    {"from_beyond", "a,b", ',', 9, 0},
    {"negative_counts_all", ",a,", ',', -1, 2},
    {"nul_is_not_the_terminator", "abc", '\0', 0, 0},
    {"none", "abc", 'x', 0, 0},
    {"ci_both_cases", "xAaA", 'a', 0, 3, kInsensitive},
    {"cs_one_case", "xAaA", 'a', 0, 1, kSensitive},
    {"ci_underscore_exact", "_\x7f_", '_', -1, 2, kInsensitive},
    {"long_text_vector_path", "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z,A,B,C,D,E,F,G,H", ',', 0, 33},
};

TEST(TextStringSearch, CountCharacter)
{
    for (const CountCharacterCase& c : kCountCharacterCases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text_in(c.text, c.mode).count_character(c.character, c.from), c.expected);
    }
}

struct ReplaceCase {
    const char* id;
    const char* text;
    Mode mode;
    const char* sought;
    const char* replacement;
    int16_t position;
    int16_t count;
    const char* expected;
    int16_t expected_result;
    int16_t expected_position;
};

const ReplaceCase kReplaceCases[] = {
    {"all_growing_not_rereplaced", "aaa", kSensitive, "a", "aa", 0, 0x7fff, "aaaaaa", 3, 6},
    {"once_from_one", "aaa", kSensitive, "a", "b", 1, 1, "aba", 1, 2},
    {"count_zero_changes_nothing", "aaa", kSensitive, "a", "b", 1, 0, "aaa", 0, 1},
    {"negative_count", "aaa", kSensitive, "a", "b", 1, -5, "aaa", 0, 1},
    {"not_found", "abc", kSensitive, "x", "y", 0, 5, "abc", 0, -1},
    {"empty_sought_is_finite", "abc", kSensitive, "", "y", 0, 0x7fff, "abc", 0, -1},
    {"shrinking", "a--b--c", kSensitive, "--", "-", 0, 0x7fff, "a-b-c", 2, 4},
    {"to_empty", "xaxbx", kSensitive, "x", "", 0, 0x7fff, "ab", 3, 2},
    {"same_length", "abcabc", kSensitive, "b", "B", 0, 0x7fff, "aBcaBc", 2, 5},
    {"limited_count", "ababab", kSensitive, "ab", "X", 0, 2, "XXab", 2, 2},
    {"ci", "Hello HELLO", kInsensitive, "hello", "bye", 0, 0x7fff, "bye bye", 2, 7},
    {"cs_leaves_other_case", "Hello HELLO", kSensitive, "HELLO", "bye", 0, 0x7fff, "Hello bye", 1, 9},
    {"position_beyond", "abc", kSensitive, "a", "b", 4, 1, "abc", 0, -1},
    {"position_negative", "abc", kSensitive, "a", "b", -1, 1, "abc", 0, -1},
    {"replacement_contains_sought", "ab", kSensitive, "a", "xa", 0, 0x7fff, "xab", 1, 2},
    {"null_replacement_is_empty", "abc", kSensitive, "b", nullptr, 0, 0x7fff, "ac", 1, 1},
};

TEST(TextStringSearch, Replace)
{
    for (const ReplaceCase& c : kReplaceCases) {
        SCOPED_TRACE(c.id);
        TextString s = text_in(c.text, c.mode);
        int16_t position = c.position;
        EXPECT_EQ(s.replace(c.sought, c.replacement, position, c.count), c.expected_result);
        EXPECT_STREQ(s.c_str(), c.expected);
        EXPECT_EQ(position, c.expected_position);
        EXPECT_EQ(s.is_case_sensitive(), c.mode == kSensitive);
    }
}

TEST(TextStringSearch, ReplaceAllUsesTheMaximumCount)
{
    TextString s("aaa");
    int16_t position = 0;
    EXPECT_EQ(s.replace_all("a", "aa", position), 3);
    EXPECT_STREQ(s.c_str(), "aaaaaa");
    EXPECT_EQ(position, 6);
}

TEST(TextStringSearch, ReplaceWithATextFromItsOwnStorage)
{
    TextString s("abcabc");
    int16_t position = 0;
    // The replacement points into the characters being replaced.
    EXPECT_EQ(s.replace_all("a", s.c_str() + 4, position), 2);
    EXPECT_STREQ(s.c_str(), "bcbcbcbc");
    TextString t("a-b-c");
    position = 0;
    EXPECT_EQ(t.replace_all("-", t.c_str() + 4, position), 2); // shrink in place, "c"
    EXPECT_STREQ(t.c_str(), "acbcc");
}

TEST(TextStringSearch, ReplaceNothingFoundKeepsSharing)
{
    const TextString source("abc");
    TextString s(source);
    int16_t position = 0;
    EXPECT_EQ(s.replace_all("x", "y", position), 0);
    EXPECT_TRUE(s.shares_storage_with(source));
}

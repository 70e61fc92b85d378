// Search, reverse search, count and replace on the cases users rely on.
#include "text/pattern/PatternTestSupport.h"

#include "quillbox/text/TextString.h"

#include <gtest/gtest.h>

using quillbox::Pattern;
using quillbox::PatternMatch;
using quillbox::TextString;
using pattern_test::subject;

namespace {

enum class Case { Sensitive, Insensitive };

struct SearchCase {
    const char* id;
    const char* pattern;
    const char* text;
    int from;
    int position;
    int length;
    Case letter_case = Case::Sensitive;
};

TEST(PatternSearch, LeftmostMatches)
{
    const SearchCase cases[] = {
        {"S01 caret in front anchors at the start", "^b", "ab", 0, -1, 0},
        {"S02 anchor is the search start", "^b", "ab", 1, 1, 1},
        {"S03 literal caret", "x^y", "ax^y", 0, 1, 3},
        {"S04 literal dollar", "a$b", "xa$b", 0, 1, 3},
        {"S05 dollar tries no match at the end", "$", "ab", 0, -1, 0},
        {"S06 dollar before line feed", "$", "a\n", 0, 1, 0},
        {"S07 dollar with nothing left", "$", "ab", 2, 2, 1},
        {"S08 empty match at the start covers one", "x*", "abc", 0, 0, 1},
        {"S09 plus", "a+", "baaa", 0, 1, 3},
        {"S10 optional", "a?b", "aab", 0, 1, 2},
        {"S11 optional sign", "-?[0-9]", "--5", 0, 1, 2},
        {"S12 any", "a.c", "abc", 0, 0, 3},
        {"S13 any skips line feed", "a.c", "a\nc", 0, -1, 0},
        {"S14 any never at the end", "a.", "a", 0, -1, 0},
        {"S15 range", "[a-c]+", "xabcd", 0, 1, 3},
        {"S16 reversed range", "[c-a]+", "xabcd", 0, 1, 3},
        {"S17 leading dash", "[-a]", "x-", 0, 1, 1},
        {"S18 negated class takes line feed", "[^a]", "a\n", 0, 1, 1},
        {"S19 escaped bracket", "[\\]]", "a]", 0, 1, 1},
        {"S20 folded literal", "b", "ABC", 0, 1, 1, Case::Insensitive},
        {"S21 class never folds", "[b]", "ABC", 0, -1, 0, Case::Insensitive},
        {"S22 case-sensitive literal", "b", "ABC", 0, -1, 0},
        {"S23 tagged extension", "\\.@.*@", "name.tar.gz", 0, 5, 6},
        {"S24 tagged empty part", "\\.@.*@", "name.", 0, 5, 0},
        {"S25 host run of characters", "b.*d", "abxxd", 0, 1, 4},
        {"S26 tagged digits", "x@[0-9]+@", "ax12y", 0, 2, 2},
        {"S27 file name", "[^\\\\:]+$", "C:\\DIR\\FILE.TXT", 0, 7, 8},
        {"S28 number in an entry", "-?[0-9].*", "abc -12.5 x", 0, 4, 7},
        {"S29 greedy backs off", "a*ab", "aaab", 0, 0, 4},
        {"S30 star to the end of the line", ".*", "ab\ncd", 0, 0, 2},
        {"S31 empty match away from start", "$", "ab\n", 1, 2, 0},
        {"S32 from beyond the end", "a", "a", 2, -1, 0},
        {"S33 negative from", "a", "a", -1, -1, 0},
        {"S34 begin and end on nothing left", "^$", "ab", 2, 2, 1},
        {"S35 begin alone on nothing left", "^", "", 0, 0, 1},
        {"S36 plain pattern on nothing left", "a*", "ab", 2, -1, 0},
        {"S37 single tag reports the whole match", "a@b", "xab", 0, 1, 2},
        {"S38 high character in a class uses low bits", "[a]", "\xE1", 0, 0, 1},
        {"S39 tags from the path that succeeded", ".*@a@b", "abac", 0, 0, 1},
        {"S40 tags restored when a closure backs off", ".*@[ab]@c", "acbd", 0, 0, 1},
        {"S41 optional never revisited", "a?ab", "ab", 0, -1, 0},
        {"S42 inner tag pair after closure", "@a*@b", "aab", 0, 0, 2},
    };
    for (const SearchCase& c : cases) {
        Pattern pattern(c.pattern);
        ASSERT_FALSE(pattern.in_error()) << c.id;
        PatternMatch match = pattern.search(subject(c.text, c.letter_case == Case::Sensitive), int16_t(c.from));
        EXPECT_EQ(match.position, c.position) << c.id;
        EXPECT_EQ(match.length, c.length) << c.id;
    }
}

TEST(PatternSearch, ClassMembership)
{
    struct Membership {
        const char* pattern;
        const char* members;
        const char* others;
    };
    const Membership cases[] = {
        {"[a-c]", "abc", "d`A"},
        {"[c-a]", "abc", "d`"},
        {"[-a]", "-a", "b"},
        {"[a-", "a-", "b"},   // a dash at the end of the pattern is a member
        {"[a-]", "]^_`a", "b-"}, // ... but here "]" ends the range
        {"[^a]", "\nb", "a"},
        {"[]", "", "a]\n"},
        {"[^]", "a]\n\x01", ""},
        {"[\\]]", "]", "\\"},
        {"[a-c-e]", "abcde", "f"},
        {"[\\x41-\\x43]", "ABC", "D"},
        {"[--/]", "-./", ",0"},
        {"[\\n\\t]", "\n\t", "nt"},
        {"[a-]]", "]^_`a", "b\\"}, // a range may end with "]"
    };
    for (const Membership& c : cases) {
        Pattern pattern(c.pattern);
        ASSERT_FALSE(pattern.in_error()) << c.pattern;
        for (const char* m = c.members; *m; ++m)
            EXPECT_EQ(pattern.search(subject(std::string(1, *m)), 0).position, 0) << c.pattern << " " << int(*m);
        for (const char* o = c.others; *o; ++o)
            EXPECT_FALSE(pattern.search(subject(std::string(1, *o)), 0).found()) << c.pattern << " " << int(*o);
    }
}

struct ReverseCase {
    const char* id;
    const char* pattern;
    const char* text;
    int last;
    int position;
    int length;
};

TEST(PatternSearch, ReverseSearch)
{
    const ReverseCase cases[] = {
        {"R01 from the end", "b", "abab", -1, 3, 1},
        {"R02 within the first three", "b", "abab", 2, 1, 1},
        {"R03 leftmost of a run", "a+", "xaaa", -1, 1, 3},
        {"R04 overlapping starts", "aa", "aaaa", -1, 0, 2},
        {"R05 nothing", "z", "abab", -1, -1, 0},
        {"R06 match must lie within", "ab", "abab", 2, 0, 2},
        {"R07 beyond the end is the whole text", "b", "abab", 40, 3, 1},
        {"R08 below -1 finds nothing", "b", "abab", -2, -1, 0},
        {"R09 end anchor at the end", "$", "ab", -1, 2, 1},
        {"R10 tagged part", "\\.@.*@", "a.b.cd", -1, 4, 2},
        {"R11 empty subject", "x*", "", -1, -1, 0},
    };
    for (const ReverseCase& c : cases) {
        Pattern pattern(c.pattern);
        PatternMatch match = pattern.reverse_search(subject(c.text), int16_t(c.last));
        EXPECT_EQ(match.position, c.position) << c.id;
        EXPECT_EQ(match.length, c.length) << c.id;
    }
}

TEST(PatternSearch, Count)
{
    struct CountCase {
        const char* pattern;
        const char* text;
        int from;
        int expected;
    };
    const CountCase cases[] = {
        {"ab", "abxab", 0, 2},
        {"b", "abc", 2, 0},
        {"x*", "abc", 0, 3},
        {"[A-Za-z0-9_]+", "one two_2, three", 0, 3},
        {"a", "banana", 1, 3},
        {"$", "a\n", 0, 2},  // the empty match before the line feed, then the end
        {"$", "a\nb", 0, 1}, // no match is tried at the end of the text
        {"@@x", "axbx", 0, 2},  // empty tagged parts do not repeat without end
        {"z", "abc", 5, 0},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(Pattern(c.pattern).count(subject(c.text), int16_t(c.from)), c.expected) << c.pattern << " in " << c.text;
    EXPECT_EQ(Pattern("a**").count(subject("aaa"), 0), 0);
}

TEST(PatternSearch, SearchTextOnTextStrings)
{
    Pattern pattern("x@[0-9]+@");
    TextString text("ax12y");
    TextString matched("old");
    matched.set_case_sensitive(false);
    int16_t position = 0;
    ASSERT_TRUE(pattern.search_text(text, &matched, position));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(matched, "12");
    EXPECT_FALSE(matched.is_case_sensitive()); // the target keeps its flag

    position = 3;
    EXPECT_FALSE(pattern.search_text(text, &matched, position));
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(matched.empty());

    // The matched text may be the subject itself.
    position = 0;
    ASSERT_TRUE(pattern.search_text(text, &text, position));
    EXPECT_EQ(text, "12");

    // A match of length 1 at the end of the text covers nothing.
    TextString ab("ab");
    position = 2;
    ASSERT_TRUE(Pattern("$").search_text(ab, &matched, position));
    EXPECT_EQ(position, 2);
    EXPECT_TRUE(matched.empty());

    // The subject's case flag decides.
    TextString upper("ABC");
    upper.set_case_sensitive(false);
    EXPECT_EQ(Pattern("b").search(upper, 0).position, 1);
    position = 0;
    EXPECT_TRUE(Pattern("b").search_text(upper, nullptr, position));
    EXPECT_EQ(position, 1);
}

TEST(PatternSearch, ReverseSearchTextOnTextStrings)
{
    Pattern pattern("b");
    TextString text("abab");
    TextString matched;
    int16_t position = -1;
    ASSERT_TRUE(pattern.reverse_search_text(text, &matched, position));
    EXPECT_EQ(position, 3);
    EXPECT_EQ(matched, "b");
    position = 2;
    ASSERT_TRUE(pattern.reverse_search_text(text, &matched, position));
    EXPECT_EQ(position, 1);
    position = 0;
    EXPECT_FALSE(pattern.reverse_search_text(text, &matched, position));
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(matched.empty());

    // With tag marks the position follows the tagged part, as in the search.
    position = -1;
    ASSERT_TRUE(Pattern("\\.@.*@").reverse_search_text(TextString("a.b.cd"), &matched, position));
    EXPECT_EQ(position, 4);
    EXPECT_EQ(matched, "cd");
}

struct ReplaceCase {
    const char* id;
    const char* pattern;
    const char* text;
    const char* replacement;
    int from;
    int count;
    const char* expected;
    int replaced;
    int position_after;
};

TEST(PatternReplace, ReplacesMatchByMatch)
{
    const ReplaceCase cases[] = {
        {"P01 empty matches", "x*", "abc", "-", 0, 0x7fff, "---", 3, -1},
        {"P02 one replacement", "a", "aaa", "b", 1, 1, "aba", 1, 2},
        {"P03 replacement holding the match", "a", "aaa", "aa", 0, 0x7fff, "aaaaaa", 3, -1},
        {"P04 count 0", "a", "aaa", "b", 0, 0, "aaa", 0, 0},
        {"P05 nothing found", "z", "aaa", "b", 0, 1, "aaa", 0, -1},
        {"P06 tagged part only", "x@[0-9]+@", "ax12y x3", "#", 0, 0x7fff, "ax#y x#", 2, -1},
        {"P07 run of characters", "b.*d", "abxxd-bd", "_", 0, 0x7fff, "a_", 1, -1},
        {"P08 end anchor once", "$", "ab", "!", 2, 0x7fff, "ab!", 1, -1},
        {"P09 begin anchor at every resumed start", "^", "ab", "-", 0, 0x7fff, "--", 2, -1},
        {"P10 line ends keep their line feeds", "$", "a\nb\n", "!", 0, 0x7fff, "a!\nb!\n!", 3, -1},
        {"P11 removal", "[0-9]+", "a1b22c", "", 0, 0x7fff, "abc", 2, -1},
        {"P12 in error", "a**", "aaa", "b", 0, 5, "aaa", 0, -1},
        {"P13 null replacement", "a", "banana", nullptr, 0, 0x7fff, "bnn", 3, -1},
    };
    for (const ReplaceCase& c : cases) {
        TextString text(c.text);
        int16_t position = int16_t(c.from);
        int16_t replaced = Pattern(c.pattern).replace(text, c.replacement, position, int16_t(c.count));
        EXPECT_EQ(text, c.expected) << c.id;
        EXPECT_EQ(replaced, c.replaced) << c.id;
        EXPECT_EQ(position, c.position_after) << c.id;
    }
}

TEST(PatternReplace, ReplaceAllAndTheLengthLimit)
{
    TextString text("abc");
    int16_t position = 0;
    EXPECT_EQ(Pattern("x*").replace_all(text, "-", position), 3);
    EXPECT_EQ(text, "---");

    // Growing past 32767 characters stops before the replacement that would.
    TextString big;
    std::string many(30000, 'a');
    big.assign(many.c_str());
    position = 0;
    EXPECT_EQ(Pattern("a").replace_all(big, "xy", position), 2767);
    EXPECT_EQ(big.length(), 32767);
    EXPECT_EQ(position, -1);
}

} // namespace

namespace {

// A match needs at least as many characters as the pattern has required
// nodes, so no start nearer the end than that is tried: a long literal
// pattern over a long text ends at once instead of comparing it at every start.
TEST(PatternSearch, StartsTooNearTheEndAreNeverTried)
{
    const std::string letters(32767, 'a');
    Pattern pattern(letters.c_str());
    ASSERT_FALSE(pattern.in_error());
    quillbox::TextString text(letters.c_str());
    EXPECT_EQ(pattern.search(text, 98).position, -1);
    EXPECT_EQ(pattern.search(text, 0).position, 0);
    EXPECT_EQ(pattern.reverse_search(subject(letters.substr(0, 32766).c_str()), -1).position, -1);
    Pattern shorter("ab+");
    EXPECT_EQ(shorter.search(subject("xab"), 0).position, 1);
    EXPECT_EQ(shorter.search(subject("xab"), 2).position, -1);
    Pattern optional("a?b");
    EXPECT_EQ(optional.search(subject("xab"), 2).position, 2);
}

} // namespace

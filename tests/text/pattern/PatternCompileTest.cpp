// Compilation: which texts compile, and the node string they compile to.
#include "text/pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

using quillbox::Pattern;
using pattern_test::nodes;

namespace {

// Codes of the compiled nodes, all above 127. A pattern character with one of these values, raw or
// escaped, compiles to that node (N24, N25), so a change here must be matched by the codes written
// out in the tables below.
constexpr int kAny = 0xAE, kClass = 0xDB, kBegin = 0xDE, kEnd = 0xA4, kTag = 0xC0;
// A closure code stands in front of the node it governs: "a*" compiles to kStar, 'a'.
constexpr int kStar = 0xAA, kPlus = 0xAB, kOpt = 0xBF;

struct CompileCase {
    const char* id;
    const char* text;
    bool ok;
};

TEST(PatternCompile, AcceptsAndRejects)
{
    // A closure needs a node it can repeat: not the start, an anchor or another closure. C08
    // reaches the end anchor through an escaped code. A tag accepts one closure (C14) but not two
    // (C15).
    const CompileCase cases[] = {
        {"C01 empty", "", false},
        {"C02 star first", "*a", false},
        {"C03 plus first", "+a", false},
        {"C04 optional first", "?a", false},
        {"C05 double closure", "a**", false},
        {"C06 star on begin anchor", "^*", false},
        {"C07 plus on begin anchor", "^+", false},
        {"C08 closure on end anchor", "a\\xA4*", false},
        {"C09 star", "a*", true},
        {"C10 optional any", ".?", true},
        {"C11 class plus", "[0-9]+", true},
        {"C12 escaped star", "\\*", true},
        {"C13 closure on class", "[ab]?", true},
        {"C14 closure after tag", "@*", true},
        {"C15 two closures after tag", "@**", false},
        {"C16 parentheses are plain", "(a|b){2}", true},
        {"C17 optional then star", "a?*", false},
    };
    // A failure has to show in all three places at once: the result of compile(), in_error() and
    // an error flag of 1.
    for (const CompileCase& c : cases) {
        Pattern pattern;
        EXPECT_EQ(pattern.compile(c.text), c.ok) << c.id;
        EXPECT_EQ(pattern.in_error(), !c.ok) << c.id;
        EXPECT_EQ(pattern.error_flag(), c.ok ? 0 : 1) << c.id;
    }
    // A pattern that was never given a text counts as failed, and so does one built from null.
    EXPECT_TRUE(Pattern().in_error());
    EXPECT_TRUE(Pattern(static_cast<const char*>(nullptr)).in_error());
}

TEST(PatternCompile, FailedCompilationLeavesThePatternInError)
{
    // Starts from a pattern that compiled and would match "abc", so nodes left over from it would
    // show up in the final search.
    Pattern pattern("abc");
    ASSERT_FALSE(pattern.in_error());
    EXPECT_FALSE(pattern.compile("a**"));
    EXPECT_TRUE(pattern.in_error());
    EXPECT_TRUE(pattern.node_string().empty());
    EXPECT_FALSE(pattern.search(pattern_test::subject("abc"), 0).found());
}

// The expected nodes are a std::string, not a C string, because class maps hold zero bytes and the
// closing 0 is compared too.
struct NodeCase {
    const char* id;
    const char* text;
    std::string expected;
};

TEST(PatternCompile, NodeStrings)
{
    // A class node is its code and a 16-byte map with one bit per character below 128. In N09 'a'
    // is 97 = 12 * 8 + 1, so map byte 12 holds 1 << 1 = 2. For the numeric escapes, \x141 and \501
    // are both 321, whose low 8 bits are 0x41.
    const NodeCase cases[] = {
        {"N01 literals", "ab", nodes({'a', 'b', 0})},
        {"N02 any and tag", ".@", nodes({kAny, kTag, 0})},
        {"N03 begin anchor only first", "^x^y", nodes({kBegin, 'x', '^', 'y', 0})},
        {"N04 caret after a tag is plain", "@^", nodes({kTag, '^', 0})},
        {"N05 dollar last", "a$", nodes({'a', kEnd, 0})},
        {"N06 dollar before line feed", "a$\nb", nodes({'a', kEnd, '\n', 'b', 0})},
        {"N07 dollar inside", "a$b", nodes({'a', '$', 'b', 0})},
        {"N08 closures go in front", "a*b+c?", nodes({kStar, 'a', kPlus, 'b', kOpt, 'c', 0})},
        {"N09 closure on a class", "[a]*",
         nodes({kStar, kClass, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0})},
        {"N10 closure after tag ignored", "x@*y", nodes({'x', kTag, 'y', 0})},
        {"N11 hex escape", "\\x41", nodes({65, 0})},
        {"N12 octal escape", "\\101", nodes({65, 0})},
        {"N13 control escape", "\\^A", nodes({1, 0})},
        {"N14 control of bracket", "\\^[", nodes({27, 0})},
        {"N15 control lower case", "\\^c", nodes({3, 0})},
        {"N16 plain escape", "\\q", nodes({'q', 0})},
        {"N17 letter escapes", "\\b\\E\\f\\N\\r\\s\\T", nodes({8, 27, 12, 10, 13, 32, 9, 0})},
        {"N18 hex keeps low 8 bits", "\\x141", nodes({0x41, 0})},
        {"N19 hex takes three digits at most", "\\x0414", nodes({0x41, '4', 0})},
        {"N20 octal keeps low 8 bits", "\\501", nodes({0x41, 0})},
        {"N21 octal stops at 8", "\\18", nodes({1, '8', 0})},
        {"N22 escaped specials", "\\.\\[\\\\\\@", nodes({'.', '[', '\\', '@', 0})},
        {"N23 backslash at the end", "a\\", nodes({'a', '\\', 0})},
        {"N24 code character is that node", "a\xAE", nodes({'a', kAny, 0})},
        {"N25 escaped code is that node", "a\\xC0z\\xC0", nodes({'a', kTag, 'z', kTag, 0})},
        {"N26 closure code governs next node", "\xAA" "ab", nodes({kStar, 'a', 'b', 0})},
        {"N27 class code alone is an empty class",
         "\xDB", nodes({kClass, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"N28 NUL escape ends the pattern", "ab\\x00zz", nodes({'a', 'b', 0})},
        {"N29 NUL octal ends the pattern", "a\\0*", nodes({'a', 0})},
        {"N30 control escape at the end", "a\\^", nodes({'a', '^', 0})},
    };
    for (const NodeCase& c : cases) {
        Pattern pattern(c.text);
        ASSERT_FALSE(pattern.in_error()) << c.id;
        // The comparison covers the full length of the node string, including the zeros inside
        // class maps and the one at the end.
        EXPECT_EQ(std::string(pattern.node_string()), c.expected) << c.id;
    }
}

TEST(PatternCompile, ExplicitLengthStopsReading)
{
    Pattern pattern;
    // A length of 2 hides both the 'c' and the star. A length of 0 fails like an empty text,
    // although the characters behind the pointer would compile.
    ASSERT_TRUE(pattern.compile("abc*", 2));
    EXPECT_EQ(std::string(pattern.node_string()), nodes({'a', 'b', 0}));
    EXPECT_FALSE(pattern.compile("abc", 0));
}

TEST(PatternCompile, CopiesShareTheCompiledNodes)
{
    Pattern first("a+b");
    Pattern copy = first;
    // Equal addresses show that copying duplicates no nodes. Recompiling the first pattern must
    // therefore give it new nodes rather than overwrite the ones the copy still uses.
    EXPECT_EQ(copy.node_string().data(), first.node_string().data());
    first.compile("x");
    EXPECT_EQ(std::string(copy.node_string()), nodes({kPlus, 'a', 'b', 0}));
    // The reverse direction: a failed assign() puts only the copy in error, and the first pattern
    // keeps its compiled "x".
    EXPECT_TRUE(copy.assign("a**") == false && copy.in_error());
    EXPECT_FALSE(first.in_error());
}

} // namespace

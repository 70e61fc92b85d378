// Malformed and hostile input: defined results, nothing read past the end.
// The buffers here are sized exactly, with no terminating NUL, so that the
// sanitizer build catches any read beyond them.
#include "text/pattern/PatternTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using quillbox::Pattern;
using quillbox::PatternMatch;
using pattern_test::nodes;

namespace {

// The characters of text in a heap block of exactly their size.
struct ExactBuffer {
    explicit ExactBuffer(const std::string& text) : size(int(text.size())), bytes(new char[text.size()])
    {
        text.copy(bytes.get(), text.size());
    }
    quillbox::PatternSubject subject(bool case_sensitive = true) const
    {
        return {bytes.get(), int16_t(size), case_sensitive};
    }
    int size;
    std::unique_ptr<char[]> bytes;
};

struct TailCase {
    const char* id;
    std::string text;
    std::string expected;
};

TEST(PatternBadInput, PatternsEndingInsideEscapesOrClasses)
{
    const int kClass = 0xDB;
    auto class_of = [&](std::initializer_list<int> members) {
        std::string node(17, '\0');
        node[0] = char(kClass);
        for (int m : members)
            node[size_t(1 + m / 8)] = char(node[size_t(1 + m / 8)] | (1 << (m % 8)));
        return node;
    };
    const TailCase cases[] = {
        {"T01 backslash", "a\\", nodes({'a', '\\', 0})},
        {"T02 hex without digits is NUL", "a\\x", nodes({'a', 0})},
        {"T03 short hex", "a\\x4", nodes({'a', 4, 0})},
        {"T04 control without character", "a\\^", nodes({'a', '^', 0})},
        {"T05 open class", "[ab", class_of({'a', 'b'}) + std::string(1, '\0')},
        {"T06 open class with dash", "[a-", class_of({'a', '-'}) + std::string(1, '\0')},
        {"T07 open class with backslash", "[a\\", class_of({'a', '\\'}) + std::string(1, '\0')},
        {"T08 open negated class", "[^", std::string(1, char(kClass)) + std::string(16, char(0xFF)) + std::string(1, '\0')},
        {"T09 class with NUL member", "[\\x00]", class_of({0}) + std::string(1, '\0')},
        {"T10 class with high members", "[\\xE1\\xFF]", class_of({0x61, 0x7F}) + std::string(1, '\0')},
    };
    for (const TailCase& c : cases) {
        ExactBuffer buffer(c.text);
        Pattern pattern;
        ASSERT_TRUE(pattern.compile(buffer.bytes.get(), buffer.size)) << c.id;
        EXPECT_EQ(std::string(pattern.node_string()), c.expected) << c.id;
    }
}

TEST(PatternBadInput, MalformedCodeCharacters)
{
    // A closure code with no node after it, or before a closure, fails.
    EXPECT_TRUE(Pattern("a\xAA").in_error());
    EXPECT_TRUE(Pattern("a\xAA*").in_error());
    EXPECT_TRUE(Pattern("\xAA\xAB" "a").in_error());
    EXPECT_TRUE(Pattern("a\\xAA\\x00").in_error());
    // ... and on an anchor, as a written closure does.
    EXPECT_TRUE(Pattern("\xAA\\xDE").in_error());
    // A closure code governs the next node exactly as a written closure.
    EXPECT_EQ(Pattern("x\xAB" "a").search(pattern_test::subject("xaaa"), 0).length, 4);
}

TEST(PatternBadInput, NulCharactersThroughEscapes)
{
    // The pattern ends at the NUL: what came before is the whole pattern.
    Pattern ab("ab\\x00zz");
    EXPECT_EQ(ab.search(pattern_test::subject("xab"), 0).position, 1);
    // Nothing before it: an empty pattern, which matches at once.
    Pattern empty("\\0");
    ASSERT_FALSE(empty.in_error());
    PatternMatch match = empty.search(pattern_test::subject("abc"), 1);
    EXPECT_EQ(match.position, 1);
    EXPECT_EQ(match.length, 1);
    EXPECT_EQ(empty.count(pattern_test::subject("abc"), 0), 3);
    // A NUL inside a class is a member; a subject view may hold NULs.
    std::string with_nul("a\0b", 3);
    EXPECT_EQ(Pattern("[\\x00]").search(pattern_test::subject(with_nul), 0).position, 1);
    EXPECT_EQ(Pattern("a.b").search(pattern_test::subject(with_nul), 0).length, 3);
}

TEST(PatternBadInput, HighCharacters)
{
    // Classes look characters above 127 up under their low seven bits.
    EXPECT_EQ(Pattern("[a]").search(pattern_test::subject("\xE1"), 0).position, 0);
    EXPECT_FALSE(Pattern("[^a]").search(pattern_test::subject("\xE1"), 0).found());
    // Literals compare exactly and never fold above 127.
    EXPECT_EQ(Pattern("\xE9").search(pattern_test::subject("e\xC9\xE9"), 0).position, 2);
    EXPECT_FALSE(Pattern("\xE9").search(pattern_test::subject("\xC9", false), 0).found());
    // Subject characters that equal node codes are plain characters.
    EXPECT_EQ(Pattern("a\\\\").search(pattern_test::subject("\xAE\xC0" "a\\"), 0).position, 2);
}

TEST(PatternBadInput, ClosuresAfterTagMarksChangeNothing)
{
    struct Case {
        const char* with_closure;
        const char* without;
    };
    const Case cases[] = {{"x@*[0-9]+@", "x@[0-9]+@"}, {"x@+[0-9]+@?", "x@[0-9]+@"}, {"@?a", "@a"}};
    const char* texts[] = {"ax12y", "x", "aa", ""};
    for (const Case& c : cases) {
        Pattern closure(c.with_closure);
        Pattern plain(c.without);
        ASSERT_FALSE(closure.in_error()) << c.with_closure;
        for (const char* text : texts) {
            PatternMatch a = closure.search(pattern_test::subject(text), 0);
            PatternMatch b = plain.search(pattern_test::subject(text), 0);
            EXPECT_EQ(a.position, b.position) << c.with_closure << " on " << text;
            EXPECT_EQ(a.length, b.length) << c.with_closure << " on " << text;
        }
    }
}

TEST(PatternBadInput, SubjectsWithoutTerminator)
{
    const char* patterns[] = {"a.", "b*$", "[^a]*", "a+", "$", ".*@.@", "x?"};
    ExactBuffer buffer("aab\nba");
    for (const char* text : patterns) {
        Pattern pattern(text);
        for (int16_t from = -1; from <= buffer.size + 1; ++from) {
            PatternMatch match = pattern.search(buffer.subject(), from);
            if (match.found()) {
                EXPECT_GE(match.length, 0) << text;
                EXPECT_LE(match.position + match.length, buffer.size + 1) << text;
            }
            pattern.reverse_search(buffer.subject(), from);
        }
        pattern.count(buffer.subject(), 0);
    }
    // Null text in a view reads as empty.
    EXPECT_EQ(Pattern("$").search({nullptr, 5, true}, 0).length, 1);
}

TEST(PatternBadInput, MoreThanTwoTagMarksReportTheLastClosedPair)
{
    // Odd marks open the reported part and even marks close it; a third mark
    // that opens a part no fourth mark closes leaves the last pair standing.
    PatternMatch match = Pattern("@a@b@c").search(pattern_test::subject("abc"), 0);
    EXPECT_EQ(match.position, 0);
    EXPECT_EQ(match.length, 1);
    match = Pattern("@a@b@c@").search(pattern_test::subject("abc"), 0);
    EXPECT_EQ(match.position, 2);
    EXPECT_EQ(match.length, 1);
}

} // namespace

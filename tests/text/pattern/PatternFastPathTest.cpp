// The search shortcuts against the plain reference backtracker on texts long
// enough to cross the start filter's windows (1024 starts) and the vector
// kernels' blocks (32 and 64 characters): the filter rows, the leading
// literals compared at once, the runs read off the filter's bits, the
// attempts answered without backtracking (the direct shape), and the memo
// switched on by failed attempts. Each kernel set this processor runs
// is checked, and the character rows against their definition.
#include "text/pattern/PatternTestSupport.h"
#include "text/KernelSets.h"
#include "text/pattern/ReferenceMatcher.h"

#include "quillbox/text/TextScan.h"
#include "quillbox/text/pattern/CharRows.h"
#include "quillbox/text/pattern/PatternMatcher.h"
#include "quillbox/text/pattern/PatternProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using quillbox::CharTable;
using quillbox::Pattern;
using quillbox::PatternMatcher;
using quillbox::PatternProgram;
using quillbox::text_scan::KernelSet;
using pattern_test::subject;
namespace char_rows = quillbox::char_rows;

namespace {

using text_test::runnable_kernel_sets;

// Runs body once per kernel set, leaving the best one selected.
template <class Body> void for_each_kernel_set(Body body)
{
    for (KernelSet set : runnable_kernel_sets()) {
        char_rows::select_kernels(set);
        quillbox::text_scan::select_kernels(set);
        SCOPED_TRACE(testing::Message() << "kernels " << int(set));
        body();
    }
    char_rows::select_kernels(KernelSet::Best);
    quillbox::text_scan::select_kernels(KernelSet::Best);
}

// Words of a host's text, with the pieces the shortcuts look at: literal
// prefixes in both cases, a prefix cut short, overlapping runs, high
// characters (0xE1 is "a" under its low seven bits for a class, never for a
// literal), line feeds, tags' delimiters.
std::string host_text(uint32_t seed, int length)
{
    const char* words[] = {"file.tar.gz", "FILE.TAR.GZ", "file.ta", "Quill", "quIll", "qu", "x12", "x@9@", "x",
                           "(a|b)", "(", ")", "aaaa", "bd", "b", "-3.25", "42", "\xE1\xE1", "\xC1x", "word_7", "\n",
                           "ab\ncd", "$"};
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, int(std::size(words)) - 1);
    std::string text;
    while (int(text.size()) < length) {
        text += words[pick(rng)];
        text += (pick(rng) % 5 == 0) ? "\n" : " ";
    }
    text.resize(size_t(length));
    return text;
}

// The matcher's search, count and memo-from-the-start search against the
// reference. The reference is slow on long texts: searches are sampled.
void expect_agreement(const std::string& pattern_text, const std::string& text, bool case_sensitive)
{
    Pattern pattern(pattern_text.c_str());
    ASSERT_FALSE(pattern.in_error()) << pattern_text;
    SCOPED_TRACE(testing::Message() << "'" << pattern_text << "' over " << text.size() << " characters"
                                    << (case_sensitive ? "" : " ignoring case"));
    reference::Matcher expected(pattern.node_string(), text, case_sensitive);
    PatternProgram program(pattern.node_string());
    const int length = int(text.size());
    EXPECT_EQ(pattern.count(subject(text, case_sensitive), 0), expected.count(0));
    for (int from : {0, 1, 63, 64, 65, 1023, 1024, 1025, length / 2, length - 12, length - 1, length}) {
        if (from < 0 || from > length)
            continue;
        reference::Match want = expected.search(from);
        quillbox::PatternMatch got = pattern.search(subject(text, case_sensitive), int16_t(from));
        EXPECT_EQ(got.position, want.position) << "from " << from;
        EXPECT_EQ(got.length, want.length) << "from " << from;
        PatternMatcher memo(program, subject(text, case_sensitive), 0);
        EXPECT_EQ(memo.search(from).position, want.position) << "memo from " << from;
    }
}

const char* const kPatterns[] = {
    // literal prefixes: the whole pattern, then with more after it
    "file\\.tar\\.gz", "quill", "qu", "aaa", "x", "file\\.ta.", "(@[^)]*@)",
    // class runs and start sets
    "[A-Za-z0-9_]+", "[0-9]+", "[a]+", "[^ ]+", "x@[0-9]+@", "-?[0-9].*", "\\xE1+",
    // class runs that end at one probe's match, long enough for the vector scan
    "[^x]+", "(@[^)]*@)$", "[^\\n]*d",
    // end anchors behind a run (the failed attempts switch the memo on), line feeds
    "[a-z]+$", "[a-z]*$", "b.*d", "\\.@.*@", "d\\n", "$",
    // empty matches and anchors
    "a*", "^[^ ]+", "x?",
};

TEST(PatternFastPath, AgreesWithReferenceAcrossWindows)
{
    for_each_kernel_set([] {
        for (int length : {31, 64, 65, 1023, 1025, 2100}) {
            const std::string text = host_text(uint32_t(length), length);
            for (const char* p : kPatterns)
                for (bool case_sensitive : {true, false})
                    expect_agreement(p, text, case_sensitive);
        }
    });
}

// A match that ends at the last character, where the filter's rows read up
// to the end of the text and no further.
TEST(PatternFastPath, MatchesAtTheVeryEnd)
{
    struct Row {
        const char* pattern;
        const char* ending;
        int position; // from the end
        int length;
    };
    const Row rows[] = {
        {"file\\.tar\\.gz", "file.tar.gz", 11, 11},
        {"quill", "QUILL", 5, 5},
        {"x@[0-9]+@", "x123", 3, 3},
        {"[0-9]+", "77", 2, 2},
        {"ab", "a", -1, 0},
        {"[a-z]+$", "zz", 2, 2},
    };
    for_each_kernel_set([&] {
        for (int length : {64, 1024, 1100}) {
            for (const Row& row : rows) {
                std::string text(size_t(length) - std::strlen(row.ending), ' ');
                text += row.ending;
                Pattern pattern(row.pattern);
                quillbox::PatternMatch match = pattern.search(subject(text, false), 0);
                const int want = row.position < 0 ? -1 : length - row.position;
                EXPECT_EQ(match.position, want) << row.pattern << " length " << length;
                EXPECT_EQ(match.length, row.length) << row.pattern << " length " << length;
                expect_agreement(row.pattern, text, true);
            }
        }
    });
}

// Literals fold a-z/A-Z ignoring case; classes never fold and look high
// characters up under their low seven bits.
TEST(PatternFastPath, LiteralsFoldAndClassesDoNot)
{
    struct Row {
        const char* pattern;
        bool case_sensitive;
        int count;
    };
    // 80 times "Ab\xE1 ".
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "Ab\xE1 ";
    const Row rows[] = {
        {"ab", true, 0},   {"ab", false, 80},     {"[a]b", false, 0},   {"[A]b", false, 80},
        {"\\xE1", true, 80}, {"[a]", true, 80},   {"a", true, 0},       {"[a-z]+", false, 80},
    };
    for_each_kernel_set([&] {
        for (const Row& row : rows) {
            Pattern pattern(row.pattern);
            EXPECT_EQ(pattern.count(subject(text, row.case_sensitive), 0), row.count)
                << row.pattern << (row.case_sensitive ? "" : " ignoring case");
        }
    });
}

// Overlapping occurrences: each count resumes after the match it found.
TEST(PatternFastPath, OverlappingOccurrencesCountOnce)
{
    const std::string text(1500, 'a');
    for_each_kernel_set([&] {
        EXPECT_EQ(Pattern("aaa").count(subject(text), 0), 500);
        EXPECT_EQ(Pattern("aa").count(subject(text), 1), 749);
        EXPECT_EQ(Pattern("a+").count(subject(text), 0), 1);
    });
}

// Failed attempts many times the matches switch the memo on, which must not
// change what a count finds.
TEST(PatternFastPath, MemoSwitchedOnByFailuresKeepsTheCount)
{
    std::string text;
    for (int i = 0; i < 600; ++i)
        text += i % 20 == 19 ? "word\n" : "word ";
    Pattern pattern("[a-z]+$");
    PatternProgram program(pattern.node_string());
    PatternMatcher matcher(program, subject(text));
    EXPECT_EQ(matcher.count(0, 0x7fff), 30);
    EXPECT_TRUE(matcher.memo_active());
    // Failures no more than a few per match leave it off.
    std::string dense;
    for (int i = 0; i < 600; ++i)
        dense += "word\n";
    PatternMatcher dense_matcher(program, subject(dense));
    EXPECT_EQ(dense_matcher.count(0, 0x7fff), 600);
    EXPECT_FALSE(dense_matcher.memo_active());
}

// A class run ends at its stop probe's first match exactly when every
// character outside the class, and none inside, matches the probe.
TEST(PatternFastPath, ClassStopsMatchExactlyTheCharactersOutside)
{
    struct Row {
        std::vector<int> outside;
        bool usable;
    };
    const Row rows[] = {
        {{')'}, true},         {{')', ')' | 0x80}, true}, {{'Q', 'q'}, true}, {{0, 1}, true},
        {{'a', 'd'}, false},   {{'a', 'b', 'c'}, false}, {{}, false},        {{'a', 'A' | 0x80}, false},
    };
    for (const Row& row : rows) {
        CharTable table;
        for (int c = 0; c < 256; ++c)
            table.add(uint8_t(c));
        for (int c : row.outside)
            table.member[c] = 0;
        const quillbox::ClassStop stop = quillbox::class_stop(table);
        ASSERT_EQ(stop.usable, row.usable) << "outside starts with " << (row.outside.empty() ? -1 : row.outside[0]);
        for (int c = 0; stop.usable && c < 256; ++c)
            EXPECT_EQ(quillbox::text_scan::matches(stop.probe, uint8_t(c)), !table.has(uint8_t(c))) << c;
    }
}

// --- The direct shape: prefix, run, closing literal, tag marks --------------------------

// Which programs take the direct path, per case: the agreement tests below
// only prove it where it is taken.
TEST(PatternDirectPath, TakenOnlyWhereOnePathDecides)
{
    struct Row {
        const char* pattern;
        bool sensitive;
        bool insensitive;
    };
    const Row rows[] = {
        {"(@[^)]*@)", true, true},    {"x@[0-9]+@", true, true},  {"file\\.tar\\.gz", true, true},
        {"\\.@.*@", true, true},      {"aa*b", true, true},       {"q[^u]*u", true, false}, // [^u] holds 'U'
        {"(@[^)]*@)$", false, false}, {"b.*d", false, false},     {"[0-9]+", false, false}, // no prefix
        {"a[a-z]*z", false, false},   {"ab?c", false, false},     {"a@b", false, false},
        {"^ab", false, false},        {"a*b", false, false},      {"a[^)]*)x", false, false},
    };
    for (const Row& row : rows) {
        Pattern pattern(row.pattern);
        ASSERT_FALSE(pattern.in_error()) << row.pattern;
        PatternProgram program(pattern.node_string());
        EXPECT_EQ(program.direct_path(true).usable, row.sensitive) << row.pattern;
        EXPECT_EQ(program.direct_path(false).usable, row.insensitive) << row.pattern;
    }
}

// Texts for the direct shape: nested and unclosed openings, runs longer than
// the short loop, the class's other outside character 0xA9 (")" under its
// low seven bits), letters of both cases and 1252 letters that never fold.
std::string bracket_text(uint32_t seed, int length)
{
    const char* words[] = {"(a|b)", "()", "((x)", "(", ")", "(\xA9)", "(abcdefghijklmnopqrstu)", "Q\xC4u", "qU",
                           "quIll", "\xE4\xC4", "x12", "x", "aab", "AAB", "name.txt", ".", "\n"};
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> pick(0, int(std::size(words)) - 1);
    std::string text;
    while (int(text.size()) < length)
        text += words[pick(rng)];
    text.resize(size_t(length));
    return text;
}

TEST(PatternDirectPath, AgreesWithReference)
{
    const char* const patterns[] = {
        "(@[^)]*@)", "(@[^)]+@)", "(@@[^)]*)", "(@[^)]*)@", "(@[^)]*@)@", "@(", "(@", "x@[0-9]+@", "x[0-9]*",
        "\\.@.*@",   "aa*b",      "q[^u]*u",   "quill",     "(a|b)",      "(",  "\\xE4",
    };
    for_each_kernel_set([&] {
        for (int length : {40, 200, 1100}) {
            const std::string text = bracket_text(uint32_t(length), length);
            for (const char* p : patterns) {
                for (bool case_sensitive : {true, false}) {
                    expect_agreement(p, text, case_sensitive);
                    Pattern pattern(p);
                    reference::Matcher expected(pattern.node_string(), text, case_sensitive);
                    for (int last : {length - 1, length / 2, 7}) {
                        const reference::Match want = expected.reverse_search(last);
                        const quillbox::PatternMatch got =
                            pattern.reverse_search(subject(text, case_sensitive), int16_t(last));
                        EXPECT_EQ(got.position, want.position) << p << " reverse from " << last;
                        EXPECT_EQ(got.length, want.length) << p << " reverse from " << last;
                    }
                }
            }
        }
    });
}

// The answers themselves, where each part of the path decides.
TEST(PatternDirectPath, ReportsTheTaggedPartOfItsOnePath)
{
    struct Row {
        const char* pattern;
        const char* text;
        int position;
        int length;
        int count;
    };
    const Row rows[] = {
        {"(@[^)]*@)", "f(ab) (c)", 2, 2, 2},
        {"(@[^)]*@)", "(()", 1, 1, 1},        // the inner opening is part of the run
        {"(@[^)]*@)", "(a\xA9)", -1, 0, 0},   // 0xA9 is outside the class and is not ")"
        {"(@[^)]*@)", "(abc", -1, 0, 0},      // the run reaches the end
        {"(@[^)]+@)", "()(x)", 3, 1, 1},      // a plus needs one character
        {"(@[^)]*)@", "z(ab)", 2, 3, 1},      // the end mark after the closing literal
        {"(@@[^)]*)", "(ab)", 1, 0, 1},       // an empty part; the count resumes after it
        {"a[b]*c", "abac", 2, 2, 1},          // a start just after the run of a failed one
    };
    for_each_kernel_set([&] {
        for (const Row& row : rows) {
            Pattern pattern(row.pattern);
            const quillbox::PatternMatch match = pattern.search(subject(row.text), 0);
            EXPECT_EQ(match.position, row.position) << row.pattern << " in " << row.text;
            EXPECT_EQ(match.length, row.length) << row.pattern << " in " << row.text;
            EXPECT_EQ(pattern.count(subject(row.text), 0), row.count) << row.pattern << " in " << row.text;
        }
    });
}

// Openings without a closing: every start reaches the same run end, which
// must still give the reference's answer (the run is measured once).
TEST(PatternDirectPath, UnclosedOpeningsShareOneRun)
{
    std::string text(3000, '(');
    text += "a)";
    Pattern pattern("(@[^)]*@)");
    EXPECT_EQ(pattern.count(subject(text), 0), 1);
    EXPECT_EQ(pattern.search(subject(text), 5).position, 6);
    EXPECT_EQ(pattern.search(subject(text), 5).length, int(text.size()) - 7);
    text.pop_back();
    EXPECT_EQ(pattern.count(subject(text), 0), 0);
}

// --- Character rows against their definition ----------------------------------------

CharTable random_table(std::mt19937& rng, int kind)
{
    CharTable table;
    std::uniform_int_distribution<int> byte(0, 255);
    switch (kind) {
    case 0: table.add(uint8_t(byte(rng))); break;        // one character
    case 1: table.add('Q'); table.add('q'); break;       // a letter in both cases
    case 2: table.add('a'); table.add('b'); break;       // two characters
    default:
        for (int i = 0; i < 1 + kind * 20; ++i)         // larger sets, high characters too
            table.add(uint8_t(byte(rng)));
    }
    return table;
}

TEST(CharRows, AgreeWithTheirDefinition)
{
    std::mt19937 rng(42u);
    std::uniform_int_distribution<int> byte(0, 255);
    for_each_kernel_set([&] {
        for (int kind = 0; kind < 8; ++kind) {
            const CharTable table = random_table(rng, kind);
            const char_rows::RowSet set = char_rows::make_row_set(table);
            for (int length : {0, 1, 31, 32, 63, 64, 65, 127, 200, 1030}) {
                std::vector<uint8_t> text(size_t(length) + 1);
                for (uint8_t& c : text)
                    c = uint8_t(kind == 1 ? "qQxq"[byte(rng) % 4] : byte(rng));
                const int words = (length + 64) / 64;
                std::vector<uint64_t> forward(size_t(words), ~uint64_t(0));
                char_rows::forward_rows(text.data(), length, set, forward.data());
                std::vector<uint64_t> anded(size_t(words), 0x5555555555555555ull);
                char_rows::and_forward_rows(text.data(), length, set, anded.data());
                std::vector<uint64_t> backward(size_t(words), ~uint64_t(0));
                char_rows::backward_rows(text.data(), length, set, backward.data());
                for (int p = 0; p < length; ++p) {
                    const bool in = table.has(text[size_t(p)]);
                    ASSERT_EQ(((forward[size_t(p / 64)] >> (p % 64)) & 1) != 0, in) << "kind " << kind << " at " << p;
                    ASSERT_EQ(((anded[size_t(p / 64)] >> (p % 64)) & 1) != 0, in && (p % 2 == 0)) << "at " << p;
                    const int b = length - p;
                    ASSERT_EQ(((backward[size_t(b / 64)] >> (b % 64)) & 1) != 0, in) << "backward at " << p;
                }
                EXPECT_EQ(backward[0] & 1, 0u) << "the end position is in no set";
                if (length % 64) {
                    EXPECT_EQ(forward[size_t(length / 64)] >> (length % 64), 0u) << "bits past the text";
                }
            }
        }
    });
}

} // namespace

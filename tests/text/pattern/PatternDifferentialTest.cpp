// The matcher against the plain reference backtracker, on many generated
// patterns and texts (seeded): every search position, reverse search, count
// and replacement must agree exactly, with the memo off, on from the start,
// and switched on part-way through a search. Deliberately faulty references
// show that the comparison does catch differences.
#include "text/pattern/PatternTestSupport.h"
#include "text/pattern/ReferenceMatcher.h"

#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/PatternMatcher.h"
#include "quillbox/text/pattern/PatternProgram.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

using quillbox::Pattern;
using quillbox::PatternMatch;
using quillbox::PatternMatcher;
using quillbox::PatternProgram;
using quillbox::TextString;
using pattern_test::subject;
using reference::Mutation;

namespace {

// Pieces that patterns are put together from. "@" is listed twice and so is drawn twice as often.
// The list includes reversed and empty classes, raw and escaped node codes, and "a\\x00b", whose
// NUL ends the pattern so that whatever is appended after it is not compiled.
const char* const kAtoms[] = {
    "a", "b", "c", "A", ".", "\\n", "@", "@", "[ab]", "[^a]", "[a-b]", "[c-a]", "[]", "[^]",
    "[-b]", "[\\n]", "[A-Z]", "$", "\\x41", "\xAE", "\\xC0", "^", "\\.", "a\\x00b",
};
const char kClosures[] = "*+?";
// Repeated letters make runs likely. 0xE1 equals 'a' in its low seven bits, so "[a]" matches it
// while the literal "a" does not.
const char kTextAlphabet[] = "aabbcA\n\n\xE1.";

// Joins one to six atoms, each with a 40 percent chance of a closure, and sometimes adds anchors
// at the ends. The result need not compile, for example when a closure lands on a leading "^";
// Comparison::run skips those.
std::string generate_pattern(std::mt19937& rng)
{
    std::uniform_int_distribution<int> atoms(1, 6);
    std::uniform_int_distribution<int> pick(0, int(std::size(kAtoms)) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    std::string text;
    if (percent(rng) < 20)
        text += "^";
    for (int n = atoms(rng); n > 0; --n) {
        text += kAtoms[pick(rng)];
        if (percent(rng) < 40)
            text += kClosures[percent(rng) % 3];
    }
    // A dollar sign is an end anchor when it is last or stands before a line feed, so both forms
    // are generated.
    if (percent(rng) < 20)
        text += percent(rng) < 50 ? "$" : "$\n";
    return text;
}

std::string generate_text(std::mt19937& rng)
{
    std::uniform_int_distribution<int> length(0, 10);
    // sizeof counts the terminating NUL, so the last usable index is sizeof - 2. Generated texts
    // thus never contain a NUL, which compare_replacements relies on when it passes c_str().
    std::uniform_int_distribution<int> pick(0, int(sizeof(kTextAlphabet)) - 2);
    std::string text;
    for (int n = length(rng); n > 0; --n)
        text += kTextAlphabet[pick(rng)];
    return text;
}

std::string shown(const std::string& text)
{
    std::ostringstream out;
    // Reading the bytes as unsigned makes 0xE1 print as \xe1 instead of as a negative number
    // extended to int width.
    for (unsigned char c : text) {
        if (c >= 32 && c < 127)
            out << c;
        else
            out << "\\x" << std::hex << int(c) << std::dec;
    }
    return "'" + out.str() + "'";
}

// Runs matcher and reference on the same input and adds up the differences over all calls of
// run(). With report off it only counts them, so a test can expect differences without failing.
class Comparison {
public:
    Comparison(Mutation mutation, bool report) : m_mutation(mutation), m_report(report) {}

    void run(const std::string& pattern_text, const std::string& text, bool case_sensitive);
    int differences() const { return m_differences; }
    int compiled() const { return m_compiled; }

private:
    void expect_same(const char* what, int at, PatternMatch real, reference::Match expected);
    void expect_same(const char* what, int at, int real, int expected);
    void compare_replacements(const Pattern& pattern, int from, const std::string& replacement, int count);

    Mutation m_mutation;
    bool m_report;
    int m_differences = 0;
    int m_compiled = 0;
    // The context, text and case flag describe the current input. run() sets them before it
    // compares anything, since the helpers read them from here.
    std::string m_context;
    std::string m_text;
    bool m_case_sensitive = true;
};

void Comparison::expect_same(const char* what, int at, PatternMatch real, reference::Match expected)
{
    if (real.position == expected.position && real.length == expected.length)
        return;
    ++m_differences;
    if (m_report)
        ADD_FAILURE() << what << " at " << at << " " << m_context << ": matcher (" << real.position << ", "
                      << real.length << "), reference (" << expected.position << ", " << expected.length << ")";
}

void Comparison::expect_same(const char* what, int at, int real, int expected)
{
    if (real == expected)
        return;
    ++m_differences;
    if (m_report)
        ADD_FAILURE() << what << " at " << at << " " << m_context << ": matcher " << real << ", reference " << expected;
}

// Both replace functions change the text and the position they are given, so each side works on
// its own copies. The count, the final position and the resulting text must all agree.
void Comparison::compare_replacements(const Pattern& pattern, int from, const std::string& replacement, int count)
{
    TextString real(m_text.c_str());
    real.set_case_sensitive(m_case_sensitive);
    std::string expected = m_text;
    int16_t real_position = int16_t(from);
    int expected_position = from;
    int real_count = pattern.replace(real, replacement.c_str(), real_position, int16_t(count));
    int expected_count = reference::Matcher::replace(pattern.node_string(), expected, m_case_sensitive, replacement,
                                                     expected_position, count);
    expect_same("replace count", from, real_count, expected_count);
    expect_same("replace position", from, real_position, expected_position);
    if (std::string(real.c_str(), size_t(real.length())) != expected) {
        ++m_differences;
        if (m_report)
            ADD_FAILURE() << "replace by " << shown(replacement) << " from " << from << " " << m_context << ": matcher "
                          << shown(real.c_str()) << ", reference " << shown(expected);
    }
}

// Takes one pattern and text through every kind of search. The reference and the directly built
// matchers use the node string of the compiled Pattern, so differences come from matching and not
// from compiling.
void Comparison::run(const std::string& pattern_text, const std::string& text, bool case_sensitive)
{
    Pattern pattern(pattern_text.c_str());
    if (pattern.in_error())
        return;
    // Counted once per text, not per pattern: a pattern that compiles adds four in run_comparison,
    // hence the factor 4 in the test's threshold.
    ++m_compiled;
    m_text = text;
    m_case_sensitive = case_sensitive;
    m_context = shown(pattern_text) + " in " + shown(text) + (case_sensitive ? "" : " (ignoring case)");
    reference::Matcher expected(pattern.node_string(), text, case_sensitive, m_mutation);
    PatternProgram program(pattern.node_string());
    int length = int(text.size());

    // Starts one before the text and one past its end are included, so out-of-range positions must
    // agree as well.
    for (int from = -1; from <= length + 1; ++from) {
        reference::Match want = expected.search(from);
        expect_same("search", from, pattern.search(subject(text, case_sensitive), int16_t(from)), want);
        // The last argument is the backtracking budget: 0 has the memo on from the start, while 3
        // lets it switch on in the middle of a search.
        PatternMatcher memo_from_start(program, subject(text, case_sensitive), 0);
        expect_same("search (memo)", from, memo_from_start.search(from), want);
        PatternMatcher memo_part_way(program, subject(text, case_sensitive), 3);
        expect_same("search (memo part-way)", from, memo_part_way.search(from), want);
    }
    // The reference's reverse search is very slow on long texts: sample those.
    std::vector<int> lasts;
    // Up to 16 characters every position is tried. A text of 90 keeps only -2, -1, 0, 30, 45 and
    // 89.
    for (int last = -2; last <= length; ++last)
        if (length <= 16 || last < 1 || last == length / 3 || last == length / 2 || last == length - 1)
            lasts.push_back(last);
    for (int last : lasts) {
        reference::Match want = expected.reverse_search(last);
        expect_same("reverse search", last, pattern.reverse_search(subject(text, case_sensitive), int16_t(last)), want);
        // A last position of -1, or one at or past the end, means the whole text. Otherwise the
        // search sees the characters up to and including last, so last = 4 keeps five.
        int cut = last == -1 || last >= length ? length : last + 1;
        if (last >= -1) {
            // The matcher's reverse_search() takes no position, so the text itself is cut. The
            // string needs its own name because the subject only points at its characters and must
            // not outlive them.
            std::string within = text.substr(0, size_t(cut));
            PatternMatcher memo(program, subject(within, case_sensitive), 0);
            expect_same("reverse search (memo)", last, memo.reverse_search(), want);
        }
    }
    for (int from = 0; from <= 2; ++from)
        expect_same("count", from, pattern.count(subject(text, case_sensitive), int16_t(from)), expected.count(from));
    if (m_mutation != Mutation::None)
        return; // the reference's replace does not know the mutations
    // 0x7fff is the largest count an int16_t holds and far above the length of these texts, so
    // only the last call, with a count of 1, limits the replacements.
    compare_replacements(pattern, 0, "-", 0x7fff);
    compare_replacements(pattern, 0, "", 0x7fff);
    compare_replacements(pattern, 1, "xy", 0x7fff);
    compare_replacements(pattern, 1, "#", 1);
}

int run_comparison(Mutation mutation, bool report, int patterns, int* compiled = nullptr)
{
    // The fixed seed gives the same patterns and texts on each run, so a reported difference can
    // be reproduced.
    std::mt19937 rng(20240611u);
    Comparison comparison(mutation, report);
    for (int i = 0; i < patterns; ++i) {
        std::string pattern = generate_pattern(rng);
        for (int t = 0; t < 4; ++t) {
            std::string text = generate_text(rng);
            comparison.run(pattern, text, t % 2 == 0);
        }
        // Once more than 20 differences are reported the rest is skipped, since a single fault
        // could otherwise print thousands of failures.
        if (report && comparison.differences() > 20)
            break;
    }
    if (compiled)
        *compiled = comparison.compiled();
    return comparison.differences();
}

TEST(PatternDifferential, MatcherAgreesWithReference)
{
    int compiled = 0;
    EXPECT_EQ(run_comparison(Mutation::None, true, 4000, &compiled), 0);
    // Most generated patterns must compile, or the comparison proves little.
    EXPECT_GT(compiled, 4000 * 4 / 2);
}

TEST(PatternDifferential, ComparisonCatchesFaultyReferences)
{
    // Each faulty reference must differ at least once within 1500 patterns; if one did not, the
    // agreement test above could miss that kind of fault too.
    for (Mutation mutation : {Mutation::LazyClosures, Mutation::OptionalRevisited, Mutation::SharedTags})
        EXPECT_GT(run_comparison(mutation, false, 1500), 0) << int(mutation);
}

// Longer texts with long runs, where the memo does switch on by itself.
TEST(PatternDifferential, AgreesOnLongRuns)
{
    // Neighbouring closures over the same letter can split a run of 'a' in many ways, which makes
    // a failing search backtrack heavily.
    const char* patterns[] = {"a*a*b", "a*@a*@b", ".*@a+@c", "[ab]*a?b+$", "a+a+a+\\n", "^a*a*$"};
    std::mt19937 rng(7u);
    Comparison comparison(Mutation::None, true);
    for (const char* p : patterns) {
        for (int round = 0; round < 5; ++round) {
            std::string text;
            std::uniform_int_distribution<int> run(0, 30);
            // Four runs of up to 30 letters, each followed by one of "abc\n", give at most 124
            // characters. Texts longer than 16 get the sampled reverse searches.
            for (int piece = 0; piece < 4; ++piece) {
                text += std::string(size_t(run(rng)), 'a');
                text += "abc\n"[size_t(run(rng)) % 4];
            }
            comparison.run(p, text, true);
        }
    }
    EXPECT_EQ(comparison.differences(), 0);
}

} // namespace

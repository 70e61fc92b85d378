// Differential test: find, find_last, count and replace_all of TextString
// against a trivially correct reference built on std::string, which follows
// the step-by-step algorithms literally (case-insensitive search on
// lower-cased copies, one replacement at a time, the text cut at its limit
// after each step). Seeded random texts, both case modes, growable and
// fixed-capacity strings. A deliberately faulty implementation shows that
// the comparison can fail.
#include "text/KernelSets.h"

#include "quillbox/text/TextScan.h"
#include "quillbox/text/TextString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using quillbox::TextString;
using quillbox::text_scan::KernelSet;

namespace {

// --- The reference ---------------------------------------------------------------

namespace reference {

std::string lowered(std::string s)
{
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

int find(const std::string& s, const std::string& t, int from, bool ci)
{
    if (from < 0 || from > static_cast<int>(s.size()))
        return -1;
    const auto at = ci ? lowered(s).find(lowered(t), from) : s.find(t, from);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int find_last(const std::string& s, const std::string& t, int from, bool ci)
{
    if (t.size() > s.size())
        return -1;
    const int last_start = static_cast<int>(s.size() - t.size());
    const int start = (from < 0 || from > last_start) ? last_start : from;
    const auto at = ci ? lowered(s).rfind(lowered(t), start) : s.rfind(t, start);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int count(const std::string& s, const std::string& t, int from, bool ci)
{
    if (t.empty())
        return 0;
    int n = 0;
    for (int at = find(s, t, from, ci); at >= 0; at = find(s, t, at + static_cast<int>(t.size()), ci))
        ++n;
    return n;
}

struct Replaced {
    std::string text;
    int result;
    int position;
    bool operator==(const Replaced&) const = default;
};

Replaced replace(std::string s, const std::string& t, const std::string& r, int position, int count,
                 bool ci, std::size_t limit)
{
    if (count <= 0)
        return {s, 0, position};
    if (t.empty())
        return {s, 0, -1};
    int replaced = 0;
    for (;;) {
        const int at = find(s, t, position, ci);
        if (at < 0)
            break;
        s = s.substr(0, at) + r + s.substr(at + t.size());
        if (s.size() > limit)
            s.resize(limit);
        ++replaced;
        position = at + static_cast<int>(r.size());
        if (--count == 0)
            break;
    }
    return {s, replaced, replaced == 0 ? -1 : std::min(position, 32767)};
}

} // namespace reference

// --- Implementations under comparison ---------------------------------------------

struct Subject {
    std::string text;
    bool case_insensitive;
    int16_t fixed_capacity; // 0: growable
};

// For the searches, which do not depend on the capacity.
TextString make(const Subject& subject)
{
    TextString s(subject.text.c_str());
    s.set_case_sensitive(!subject.case_insensitive);
    return s;
}

struct Operations {
    int (*find)(const Subject&, const std::string&, int);
    int (*find_last)(const Subject&, const std::string&, int);
    int (*count)(const Subject&, const std::string&, int);
    reference::Replaced (*replace)(const Subject&, const std::string&, const std::string&, int, int);
};

reference::Replaced textstring_replace(const Subject& subject, const std::string& t, const std::string& r,
                                       int position, int count)
{
    // Built in place: a moved or copied fixed string would be a growable one.
    TextString s(subject.fixed_capacity, subject.fixed_capacity ? 0 : TextString::kGrowthStep);
    s = subject.text.c_str();
    s.set_case_sensitive(!subject.case_insensitive);
    auto p = static_cast<int16_t>(position);
    const int result = s.replace(t.c_str(), r.c_str(), p, static_cast<int16_t>(count));
    return {std::string(s.c_str(), static_cast<std::size_t>(s.length())), result, p};
}

const Operations kTextString = {
    [](const Subject& s, const std::string& t, int from) -> int {
        return make(s).find(t.c_str(), static_cast<int16_t>(from));
    },
    [](const Subject& s, const std::string& t, int from) -> int {
        return make(s).find_last(t.c_str(), static_cast<int16_t>(from));
    },
    [](const Subject& s, const std::string& t, int from) -> int {
        return make(s).count(t.c_str(), static_cast<int16_t>(from));
    },
    textstring_replace,
};

const Operations kReference = {
    [](const Subject& s, const std::string& t, int from) { return reference::find(s.text, t, from, s.case_insensitive); },
    [](const Subject& s, const std::string& t, int from) {
        return reference::find_last(s.text, t, from, s.case_insensitive);
    },
    [](const Subject& s, const std::string& t, int from) { return reference::count(s.text, t, from, s.case_insensitive); },
    [](const Subject& s, const std::string& t, const std::string& r, int position, int count) {
        const std::size_t limit = s.fixed_capacity ? static_cast<std::size_t>(s.fixed_capacity) : 32767;
        return reference::replace(s.text, t, r, position, count, s.case_insensitive, limit);
    },
};

// A plausible fault: counting overlapping occurrences.
const Operations kOverlappingCount = {
    kTextString.find,
    kTextString.find_last,
    [](const Subject& s, const std::string& t, int from) -> int {
        const TextString text = make(s);
        int n = 0;
        for (int16_t at = text.find(t.c_str(), static_cast<int16_t>(from)); !t.empty() && at >= 0;
             at = text.find(t.c_str(), static_cast<int16_t>(at + 1)))
            ++n;
        return n;
    },
    kTextString.replace,
};

// Another: a search that ignores the case flag.
const Operations kCaseBlindFind = {
    [](const Subject& s, const std::string& t, int from) -> int {
        return TextString(s.text.c_str()).find(t.c_str(), static_cast<int16_t>(from));
    },
    kTextString.find_last,
    kTextString.count,
    kTextString.replace,
};

// --- Random inputs ---------------------------------------------------------------------

class Generator {
public:
    explicit Generator(uint32_t seed)
        : m_random(seed)
    {
    }
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    std::string text(int length)
    {
        // Letters in both cases, the underscore and '@'/'`' (which differ from
        // letters by the case bit only), and bytes above 127.
        static const char kAlphabet[] = "aAbB_@`\xe4\xc4";
        std::string s;
        for (int i = 0; i < length; ++i)
            s += kAlphabet[number(0, static_cast<int>(sizeof kAlphabet) - 2)];
        return s;
    }
    // A needle: often a piece of the text (so that it is found), else random.
    std::string needle(const std::string& text)
    {
        const int length = number(0, 4);
        if (!text.empty() && number(0, 1) == 0) {
            const int start = number(0, static_cast<int>(text.size()) - 1);
            return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
        }
        return this->text(length);
    }

private:
    std::mt19937 m_random;
};

std::string describe(const char* operation, const Subject& s, const std::string& t, int from)
{
    std::ostringstream out;
    out << operation << " of \"" << t << "\" from " << from << " in \"" << s.text << "\" ("
        << (s.case_insensitive ? "case-insensitive" : "case-sensitive") << ", fixed " << s.fixed_capacity << ")";
    return out.str();
}

Subject random_subject(Generator& g, bool case_insensitive)
{
    // Mostly short texts (edges, tails); some long enough for the unrolled
    // vector loops and the switch to the dense filter.
    const int length = g.number(0, 3) == 0 ? g.number(60, 700) : g.number(0, 60);
    Subject subject{g.text(length), case_insensitive, 0};
    if (g.number(0, 3) == 0) {
        subject.fixed_capacity = static_cast<int16_t>(g.number(1, 70));
        if (subject.text.size() > static_cast<std::size_t>(subject.fixed_capacity))
            subject.text.resize(static_cast<std::size_t>(subject.fixed_capacity));
    }
    return subject;
}

// The first disagreement between candidate and the reference, if any.
std::optional<std::string> first_mismatch(const Operations& candidate, uint32_t seed, bool case_insensitive,
                                          int rounds)
{
    Generator g(seed);
    for (int round = 0; round < rounds; ++round) {
        const Subject s = random_subject(g, case_insensitive);
        const std::string t = g.needle(s.text);
        const int from = g.number(-2, static_cast<int>(s.text.size()) + 2);
        if (candidate.find(s, t, from) != kReference.find(s, t, from))
            return describe("find", s, t, from);
        if (candidate.find_last(s, t, from) != kReference.find_last(s, t, from))
            return describe("find_last", s, t, from);
        if (candidate.count(s, t, from) != kReference.count(s, t, from))
            return describe("count", s, t, from);
        const std::string r = g.needle(s.text) + (g.number(0, 2) == 0 ? "xyz" : "");
        const int count = g.number(0, 3) == 0 ? g.number(0, 3) : 0x7fff;
        if (candidate.replace(s, t, r, from, count) != kReference.replace(s, t, r, from, count))
            return describe("replace", s, t, from) + " by \"" + r + "\" count " + std::to_string(count);
    }
    return std::nullopt;
}

} // namespace

TEST(TextStringReference, ReferenceGivesTheKnownAnswers)
{
    // The reference must itself be right where the answers are known, and
    // must tell the case modes apart.
    EXPECT_EQ(reference::find("Hello", "LL", 0, true), 2);
    EXPECT_EQ(reference::find("Hello", "LL", 0, false), -1);
    EXPECT_EQ(reference::find("abc", "", 3, false), 3);
    EXPECT_EQ(reference::find_last("abab", "ab", 1, false), 0);
    EXPECT_EQ(reference::count("aaaa", "aa", 0, false), 2);
    EXPECT_EQ(reference::replace("aaa", "a", "aa", 0, 0x7fff, false, 32767), (reference::Replaced{"aaaaaa", 3, 6}));
    EXPECT_EQ(reference::replace("aaa", "a", "b", 1, 1, false, 32767), (reference::Replaced{"aba", 1, 2}));
}

// Every set of scanning kernels this processor can run.
using text_test::runnable_kernel_sets;

TEST(TextStringReference, AgreesOnRandomTexts)
{
    for (const KernelSet set : runnable_kernel_sets()) {
        quillbox::text_scan::select_kernels(set);
        for (const bool case_insensitive : {false, true}) {
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE(testing::Message() << "kernels " << static_cast<int>(set) << " seed " << seed
                                                << (case_insensitive ? " ci" : " cs"));
                EXPECT_EQ(first_mismatch(kTextString, seed, case_insensitive, 2000), std::nullopt);
            }
        }
    }
    quillbox::text_scan::select_kernels(KernelSet::Best);
}

// Needles of three characters or more, whose filter tests a middle
// character too, planted in texts long enough for the vector kernels' widest
// steps: at the very start and end, across 64- and 256-byte blocks, in
// either case. Among them 1252 letters, which never fold: pairs that differ
// by the case bit as ASCII letters do (0xC4/0xE4) and the characters without
// such a partner (0xD7/0xF7, 0xDF/0xFF).
TEST(TextStringReference, AgreesOnPlantedNeedlesAcrossVectorBlocks)
{
    // Up to 16 characters the AVX-512 filter reads the last character from
    // the aligned blocks; longer needles take a middle one from a load.
    const std::string needles[] = {"qzx", "QzX", "qz\xC4x", "\xE4qZ", "ab\xD7y", "\xDFxy\xFF", "a\xF7z", "qzxjvkwq",
                                   "x1-y", "qzxQZXabc\xC4\xE4\xD7\xF7xyz", "\xF7qzxQZXabc\xC4\xE4\xD7\xF7xyz"};
    const auto flip_case = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        const bool letter = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xC0;
        return letter ? static_cast<char>(u ^ 0x20) : c;
    };
    Generator g(5);
    for (const KernelSet set : runnable_kernel_sets()) {
        quillbox::text_scan::select_kernels(set);
        for (const std::string& needle : needles) {
            const int n = static_cast<int>(needle.size());
            std::string text;
            for (int i = 0; i < 1100; ++i)
                text += "abcqxzQXZ\xC4\xE4\xD7\xF7\xDF\xFF"[g.number(0, 14)];
            for (const int at : {0, 62, 200, 255 - n / 2, 511, 1100 - n}) {
                std::string planted = needle;
                for (char& c : planted)
                    c = g.number(0, 1) ? flip_case(c) : c;
                text.replace(static_cast<std::size_t>(at), needle.size(), planted);
            }
            for (const bool case_insensitive : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kernels " << static_cast<int>(set) << " needle " << needle
                                                << (case_insensitive ? " ci" : " cs"));
                const Subject s{text, case_insensitive, 0};
                for (const int from : {0, 1, 63, 300, 1000})
                    EXPECT_EQ(kTextString.find(s, needle, from), kReference.find(s, needle, from)) << from;
                EXPECT_EQ(kTextString.count(s, needle, 0), kReference.count(s, needle, 0));
            }
        }
    }
    quillbox::text_scan::select_kernels(KernelSet::Best);
}

// The vector filters' first block and their last, partial one: the needle
// at the end of texts of every length over a range wider than a block,
// searched from starts at every distance before it, so that each count of
// starts left after the last full block (and each misalignment of the
// first) comes up.
TEST(TextStringReference, AgreesAtEveryTailLength)
{
    Generator g(9);
    for (const KernelSet set : runnable_kernel_sets()) {
        quillbox::text_scan::select_kernels(set);
        for (const std::string needle : {"qZx", "Q\xC4", "qzxjvkwq"}) {
            const int n = static_cast<int>(needle.size());
            for (int length = 256; length <= 340; ++length) {
                std::string text;
                for (int i = 0; i < length - n; ++i)
                    text += "qzxQZX\xC4\xE4"[g.number(0, 7)];
                text += g.number(0, 1) ? reference::lowered(needle) : needle;
                for (const bool case_insensitive : {false, true}) {
                    SCOPED_TRACE(testing::Message() << "kernels " << static_cast<int>(set) << " needle " << needle
                                                    << " length " << length << (case_insensitive ? " ci" : " cs"));
                    const Subject s{text, case_insensitive, 0};
                    for (const int from : {0, g.number(1, 63), length - n - g.number(0, 70)})
                        EXPECT_EQ(kTextString.find(s, needle, from), kReference.find(s, needle, from)) << from;
                }
            }
        }
    }
    quillbox::text_scan::select_kernels(KernelSet::Best);
}

TEST(TextStringReference, AgreesOnLongTextsAtTheLimit)
{
    // Near 32767 characters, with replacements that grow the text past the
    // limit: the cut decides which occurrences are still found.
    Generator g(77);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        std::string text(static_cast<std::size_t>(g.number(32600, 32767)), 'x');
        for (int i = 0; i < 40; ++i)
            text[static_cast<std::size_t>(g.number(0, static_cast<int>(text.size()) - 2))] = "aA"[g.number(0, 1)];
        const Subject s{text, round % 2 == 1, 0};
        const std::string r(static_cast<std::size_t>(g.number(1, 12)), 'R');
        const int from = g.number(0, 100);
        EXPECT_EQ(kTextString.replace(s, "a", r, from, 0x7fff), kReference.replace(s, "a", r, from, 0x7fff));
        EXPECT_EQ(kTextString.count(s, "A", from), kReference.count(s, "A", from));
        EXPECT_EQ(kTextString.find_last(s, "a", -1), kReference.find_last(s, "a", -1));
    }
}

TEST(TextStringReference, ComparisonCatchesFaultyImplementations)
{
    EXPECT_NE(first_mismatch(kOverlappingCount, 1, false, 3000), std::nullopt);
    EXPECT_NE(first_mismatch(kCaseBlindFind, 1, true, 3000), std::nullopt);
    // The case-blind fault is invisible where the flag plays no part.
    EXPECT_EQ(first_mismatch(kCaseBlindFind, 1, false, 3000), std::nullopt);
}

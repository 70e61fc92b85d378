// Literal search and comparison.
//
// find_forward looks for candidates with the vector kernels of TextScan
// (by the first character while it is rare, by the first and the last
// together once it is frequent) and verifies the rest. Folding costs one OR
// per character: for a letter, (c | 0x20) equals the lower-case letter
// exactly for its two cases, and any other character matches only itself,
// so the folded search gives the lower-case-copies result without making
// any copy.
#include "quillbox/text/TextSearch.h"

#include "quillbox/text/TextScan.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quillbox::text_search {

namespace {

constexpr const auto& kLower = kLowerTable;
constexpr const auto& kUpper = kUpperTable;

inline bool is_letter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

using ProbeCharacter = text_scan::Probe;

inline ProbeCharacter probe_for(unsigned char c, Case mode)
{
    if (mode == Case::Insensitive && is_letter(c))
        return {kLower[c], 0x20};
    return {c, 0};
}

inline bool probe_matches(ProbeCharacter probe, unsigned char c)
{
    return text_scan::matches(probe, c);
}

// How often a byte is expected in a host's text, from rare (0) up: lower-case
// letters by their frequency in English prose, upper-case ones rarer than
// any of them, blanks the most frequent. Only the order counts.
constexpr std::array<uint8_t, 256> make_frequency_table()
{
    std::array<uint8_t, 256> table{};
    for (int c = 0x20; c < 0x7f; ++c)
        table[static_cast<std::size_t>(c)] = 20; // digits and punctuation
    const char* by_frequency = "zqxjkvbpygfwmucldrhsnioate"; // rare first
    for (int i = 0; i < 26; ++i) {
        table[static_cast<unsigned char>(by_frequency[i])] = static_cast<uint8_t>(30 + i);
        table[static_cast<unsigned char>(by_frequency[i] - 32)] = static_cast<uint8_t>(4 + i / 4);
    }
    table[' '] = table['\n'] = table['\t'] = 60;
    return table;
}
constexpr auto kFrequency = make_frequency_table();

// The offset of the rarest character strictly between the first and the
// last (ignoring case, by its more frequent case), or 0 when there is none.
int32_t rarest_middle(const char* needle, int32_t length, Case mode)
{
    int32_t best = 0;
    int best_frequency = 1 << 10;
    for (int32_t i = 1; i + 1 < length; ++i) {
        const auto c = static_cast<unsigned char>(needle[i]);
        const int frequency = mode == Case::Insensitive ? kFrequency[kLowerTable[c]] : kFrequency[c];
        if (frequency < best_frequency) {
            best = i;
            best_frequency = frequency;
        }
    }
    return best;
}

// The bytes a finder used once looks at first.
constexpr int32_t kSample = 256;

} // namespace

Finder::Finder(const char* needle, int32_t needle_length, Case mode) noexcept
    : m_needle(needle)
    , m_length(needle_length)
    , m_mode(mode)
    , m_first(probe_for(static_cast<unsigned char>(needle[0]), mode))
    , m_last(probe_for(static_cast<unsigned char>(needle[needle_length - 1]), mode))
    , m_middle_offset(rarest_middle(needle, needle_length, mode))
{
}

int32_t Finder::next(const char* text, int32_t length, int32_t from) noexcept
{
    if (m_length > length - from)
        return -1;
    const auto* hay = reinterpret_cast<const unsigned char*>(text);
    const int32_t last_start = length - m_length;
    if (m_length == 1)
        return text_scan::find_probe(hay, from, last_start + 1, m_first);
    const int32_t span = m_length - 1;
    const int32_t middle = m_length - 2;
    int32_t i = from;
    // Sparse: jump from one occurrence of the first character to the next,
    // fastest while they are rare. Once false candidates come every few
    // bytes, stay dense: filter by the first and the last character together.
    while (!m_dense) {
        const int32_t at = text_scan::find_probe(hay, i, last_start + 1, m_first);
        if (at < 0)
            return -1;
        if (text_scan::matches(m_last, hay[at + span]) && equal_characters(text + at + 1, m_needle + 1, middle, m_mode))
            return at;
        m_scanned += at + 1 - i;
        i = at + 1;
        if (++m_misses >= 3 && m_scanned < m_misses * 128)
            m_dense = true;
    }
    return text_scan::find_pair(hay, i, last_start, pair_search());
}

int32_t Finder::first(const char* text, int32_t length, int32_t from) noexcept
{
    if (m_length > 1 && m_length <= length - from) {
        const int32_t end = std::min(length - m_length + 1, from + kSample);
        m_dense = text_scan::count_probe(reinterpret_cast<const unsigned char*>(text), from, end, m_first) >= 3;
    }
    return next(text, length, from);
}

text_scan::PairSearch Finder::pair_search() const noexcept
{
    return {m_first,
            m_last,
            m_length - 1,
            reinterpret_cast<const unsigned char*>(m_needle),
            m_mode == Case::Insensitive,
            probe_for(static_cast<unsigned char>(m_needle[m_middle_offset]), m_mode),
            m_middle_offset,
            probe_for(static_cast<unsigned char>(m_needle[1]), m_mode)};
}

// Occurrences one by one while they are rare (a jump from one to the next
// costs a call each); once they come every few hundred bytes, the rest in
// one pass of the first+last filter.
int32_t Finder::count(const char* text, int32_t length, int32_t from) noexcept
{
    if (m_length > length - from)
        return 0;
    const int32_t last_start = length - m_length;
    if (m_length == 1)
        return text_scan::count_probe(reinterpret_cast<const unsigned char*>(text), from, last_start + 1, m_first);
    int32_t found = 0;
    for (int32_t start = from; !m_dense;) {
        const int32_t at = next(text, length, from);
        if (at < 0)
            return found;
        ++found;
        from = at + m_length;
        if (found >= 8 && from - start < found * 512)
            m_dense = true;
    }
    return found + text_scan::count_pairs(reinterpret_cast<const unsigned char*>(text), from, last_start, pair_search());
}

// As count: one by one while the occurrences are rare, then the rest in one
// pass of the first+last filter.
int32_t Finder::collect(const char* text, int32_t length, int32_t from, int32_t* positions, int32_t capacity) noexcept
{
    // One character: its occurrences never overlap, so one vector pass
    // lists them all.
    if (m_length == 1)
        return text_scan::collect_probe(reinterpret_cast<const unsigned char*>(text), from, length, m_first, positions,
                                        capacity);
    int32_t found = 0;
    for (int32_t start = from; found < capacity && !m_dense;) {
        const int32_t at = next(text, length, from);
        if (at < 0)
            return found;
        positions[found++] = at;
        from = at + m_length;
        if (found >= 8 && from - start < found * 512)
            m_dense = true;
    }
    if (found == capacity || m_length > length - from)
        return found;
    return found + text_scan::collect_pairs(reinterpret_cast<const unsigned char*>(text), from, length - m_length,
                                            pair_search(), positions + found, capacity - found);
}

int32_t count_character(const char* text, int32_t from, int32_t length, char c, Case mode) noexcept
{
    return text_scan::count_probe(reinterpret_cast<const unsigned char*>(text), from, length,
                                  probe_for(static_cast<unsigned char>(c), mode));
}

int32_t find_forward(const char* text, int32_t length, int32_t from,
                     const char* needle, int32_t needle_length, Case mode) noexcept
{
    if (needle_length > length - from)
        return -1;
    // An exact first character is memchr's: where it occurs nowhere, or
    // first where the needle does, no finder is set up.
    if (probe_for(static_cast<unsigned char>(needle[0]), mode).mask == 0) {
        const void* hit = std::memchr(text + from, needle[0], static_cast<size_t>(length - needle_length + 1 - from));
        if (!hit)
            return -1;
        from = static_cast<int32_t>(static_cast<const char*>(hit) - text);
        if (equal_characters(text + from + 1, needle + 1, needle_length - 1, mode))
            return from;
        if (++from > length - needle_length)
            return -1;
    }
    Finder finder(needle, needle_length, mode);
    return finder.first(text, length, from);
}

int32_t find_backward(const char* text, int32_t start, const char* needle,
                      int32_t needle_length, Case mode) noexcept
{
    const auto* hay = reinterpret_cast<const unsigned char*>(text);
    const ProbeCharacter first = probe_for(static_cast<unsigned char>(needle[0]), mode);
    for (int32_t i = start; i >= 0; --i) {
        if (probe_matches(first, hay[i]) && equal_characters(text + i + 1, needle + 1, needle_length - 1, mode))
            return i;
    }
    return -1;
}

int compare_texts(const char* a, const char* b, Case mode) noexcept
{
    if (mode == Case::Sensitive)
        return std::strcmp(a, b);
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (;; ++x, ++y) {
        const int difference = kUpper[*x] - kUpper[*y];
        if (difference != 0 || *x == 0)
            return difference;
    }
}

int compare_texts_n(const char* a, const char* b, int32_t n, Case mode) noexcept
{
    if (n <= 0)
        return 0;
    if (mode == Case::Sensitive)
        return std::strncmp(a, b, static_cast<std::size_t>(n));
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (int32_t i = 0; i < n; ++i) {
        const int difference = kUpper[x[i]] - kUpper[y[i]];
        if (difference != 0 || x[i] == 0)
            return difference;
    }
    return 0;
}

} // namespace quillbox::text_search

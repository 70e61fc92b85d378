// Literal search and comparison.
//
// find_forward filters candidate positions sixteen at a time by the first
// and the last character of the needle, then verifies the middle. Folding
// costs one OR per character: for a letter, (c | 0x20) equals the lower-case
// letter exactly for its two cases, and any other character matches only
// itself, so the folded search gives the lower-case-copies result without
// making any copy.
#include "quillbox/text/TextSearch.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillbox::text_search {

namespace {

constexpr const auto& kLower = kLowerTable;
constexpr const auto& kUpper = kUpperTable;

inline bool is_letter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// How one needle character is compared: (c | mask) == value.
struct ProbeCharacter {
    unsigned char value;
    unsigned char mask;
};

inline ProbeCharacter probe_for(unsigned char c, Case mode)
{
    if (mode == Case::Insensitive && is_letter(c))
        return {kLower[c], 0x20};
    return {c, 0};
}

inline bool probe_matches(ProbeCharacter probe, unsigned char c)
{
    return (c | probe.mask) == probe.value;
}

} // namespace

bool equal_characters(const char* a, const char* b, int32_t n, Case mode) noexcept
{
    if (n <= 0)
        return true;
    if (mode == Case::Sensitive)
        return std::memcmp(a, b, static_cast<std::size_t>(n)) == 0;
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    for (int32_t i = 0; i < n; ++i) {
        if (kLower[x[i]] != kLower[y[i]])
            return false;
    }
    return true;
}

int32_t find_forward(const char* text, int32_t length, int32_t from,
                     const char* needle, int32_t needle_length, Case mode) noexcept
{
    if (needle_length > length - from)
        return -1;
    const auto* hay = reinterpret_cast<const unsigned char*>(text);
    if (needle_length == 1 && mode == Case::Sensitive) {
        const void* hit = std::memchr(hay + from, static_cast<unsigned char>(needle[0]),
                                      static_cast<std::size_t>(length - from));
        return hit ? static_cast<int32_t>(static_cast<const unsigned char*>(hit) - hay) : -1;
    }
    const ProbeCharacter first = probe_for(static_cast<unsigned char>(needle[0]), mode);
    const ProbeCharacter last = probe_for(static_cast<unsigned char>(needle[needle_length - 1]), mode);
    const int32_t middle = needle_length > 2 ? needle_length - 2 : 0;
    const int32_t last_start = length - needle_length;
    int32_t i = from;
#if defined(__SSE2__)
    const __m128i first_value = _mm_set1_epi8(static_cast<char>(first.value));
    const __m128i first_mask = _mm_set1_epi8(static_cast<char>(first.mask));
    const __m128i last_value = _mm_set1_epi8(static_cast<char>(last.value));
    const __m128i last_mask = _mm_set1_epi8(static_cast<char>(last.mask));
    // Both loads stay inside the text: the last byte read is at
    // last_start + needle_length - 1 = length - 1.
    for (; i + 15 <= last_start; i += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + needle_length - 1));
        const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, first_mask), first_value),
                                           _mm_cmpeq_epi8(_mm_or_si128(tails, last_mask), last_value));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        while (mask) {
            const int32_t at = i + __builtin_ctz(mask);
            if (equal_characters(text + at + 1, needle + 1, middle, mode))
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= last_start; ++i) {
        if (probe_matches(first, hay[i]) && probe_matches(last, hay[i + needle_length - 1])
            && equal_characters(text + i + 1, needle + 1, middle, mode))
            return i;
    }
    return -1;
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

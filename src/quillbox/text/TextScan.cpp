// Scanning kernels: SSE2 everywhere on x86-64, AVX2 or AVX-512BW where the
// processor has them (chosen once, at first use), and a plain loop elsewhere.
#include "quillbox/text/TextScan.h"

#include "quillbox/text/ProcessorFeatures.h"
#include "quillbox/text/TextSearch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__x86_64__) || defined(__SSE2__)
#define QUILLBOX_TEXT_SCAN_X86 1
#include <immintrin.h>
#endif

namespace quillbox::text_scan {

namespace {

int32_t find_probe_plain(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    for (int32_t i = from; i < end; ++i) {
        if (matches(probe, text[i]))
            return i;
    }
    return -1;
}

int32_t count_probe_plain(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    int32_t found = 0;
    for (int32_t i = from; i < end; ++i)
        found += matches(probe, text[i]) ? 1 : 0;
    return found;
}

int32_t collect_probe_plain(const unsigned char* text, int32_t from, int32_t end, Probe probe, int32_t* positions,
                            int32_t capacity) noexcept
{
    int32_t found = 0;
    for (int32_t i = from; i < end && found < capacity; ++i) {
        if (matches(probe, text[i]))
            positions[found++] = i;
    }
    return found;
}

// Appends the positions flagged in hits (bit k: base + k) after the found
// ones, until capacity; returns the new count.
inline int32_t put_positions(uint64_t hits, int32_t base, int32_t* positions, int32_t found, int32_t capacity) noexcept
{
    for (; hits && found < capacity; hits &= hits - 1)
        positions[found++] = base + __builtin_ctzll(hits);
    return found;
}

// The characters between the first and the last, which the filters did not
// look at.
inline bool middle_matches(const unsigned char* at, const PairSearch& search) noexcept
{
    return text_search::equal_characters(reinterpret_cast<const char*>(at) + 1,
                                         reinterpret_cast<const char*>(search.needle) + 1, search.span - 1,
                                         search.fold ? text_search::Case::Insensitive : text_search::Case::Sensitive);
}

// The whole needle, for filters whose candidates may not match even their
// first or last character.
inline bool whole_matches(const unsigned char* at, const PairSearch& search) noexcept
{
    return text_search::equal_characters(reinterpret_cast<const char*>(at),
                                         reinterpret_cast<const char*>(search.needle), search.span + 1,
                                         search.fold ? text_search::Case::Insensitive : text_search::Case::Sensitive);
}

// Verifies the candidates flagged in hits (bit k: position base + k): the
// middle, or with kWhole the whole needle.
template <bool kWhole = false>
inline int32_t first_verified(const unsigned char* text, int32_t base, uint64_t hits, const PairSearch& search) noexcept
{
    while (hits) {
        const int32_t at = base + __builtin_ctzll(hits);
        if (kWhole ? whole_matches(text + at, search) : middle_matches(text + at, search))
            return at;
        hits &= hits - 1;
    }
    return -1;
}

// Receives the occurrences of a pass, leftmost first: add returns false once
// no more are wanted. Tally only counts them; Recorder also keeps where they
// start.
struct Tally {
    int32_t found = 0;
    bool add(int32_t) noexcept
    {
        ++found;
        return true;
    }
};

struct Recorder {
    int32_t* positions;
    int32_t capacity; // >= 1
    int32_t found = 0;
    bool add(int32_t at) noexcept
    {
        positions[found++] = at;
        return found < capacity;
    }
};

// Passes the verified candidates of hits (bit k: position base + k) that
// start at or after *next to sink, moving *next past each one. False once
// the sink wants no more.
template <class Sink>
inline bool take_verified(const unsigned char* text, int32_t base, uint64_t hits, const PairSearch& search,
                          int32_t* next, Sink& sink) noexcept
{
    while (hits) {
        const int32_t at = base + __builtin_ctzll(hits);
        hits &= hits - 1;
        if (at >= *next && middle_matches(text + at, search)) {
            *next = at + search.span + 1;
            if (!sink.add(at))
                return false;
        }
    }
    return true;
}

template <class Sink>
void pairs_plain(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search,
                 int32_t next, Sink& sink) noexcept
{
    for (int32_t i = std::max(from, next); i <= last_start; ++i) {
        if (matches(search.first, text[i]) && matches(search.last, text[i + search.span])
            && middle_matches(text + i, search)) {
            if (!sink.add(i))
                return;
            i += search.span;
        }
    }
}

int32_t count_pairs_plain(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept
{
    Tally tally;
    pairs_plain(text, from, last_start, search, from, tally);
    return tally.found;
}

int32_t collect_pairs_plain(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search,
                            int32_t* positions, int32_t capacity) noexcept
{
    Recorder recorder{positions, capacity};
    pairs_plain(text, from, last_start, search, from, recorder);
    return recorder.found;
}

int32_t find_pair_plain(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept
{
    for (int32_t i = from; i <= last_start; ++i) {
        if (matches(search.first, text[i]) && matches(search.last, text[i + search.span])
            && middle_matches(text + i, search))
            return i;
    }
    return -1;
}

#if QUILLBOX_TEXT_SCAN_X86

int32_t find_probe_sse2(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    const __m128i value = _mm_set1_epi8(static_cast<char>(probe.value));
    const __m128i mask = _mm_set1_epi8(static_cast<char>(probe.mask));
    int32_t i = from;
    for (; i + 16 <= end; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(block, mask), value)));
        if (hits)
            return i + __builtin_ctz(hits);
    }
    return find_probe_plain(text, i, end, probe);
}

__attribute__((target("avx2"))) int32_t find_probe_avx2(const unsigned char* text, int32_t from, int32_t end,
                                                        Probe probe) noexcept
{
    const __m256i value = _mm256_set1_epi8(static_cast<char>(probe.value));
    const __m256i mask = _mm256_set1_epi8(static_cast<char>(probe.mask));
#define QB_HITS_AT(at) \
    _mm256_cmpeq_epi8(_mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + (at))), mask), value)
    int32_t i = from;
    // Four blocks per step, tested together; the block with the hit is
    // looked up only once there is one.
    for (; i + 128 <= end; i += 128) {
        const __m256i a = QB_HITS_AT(i);
        const __m256i b = QB_HITS_AT(i + 32);
        const __m256i c = QB_HITS_AT(i + 64);
        const __m256i d = QB_HITS_AT(i + 96);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
        if (_mm256_movemask_epi8(any)) {
            const uint64_t low = static_cast<uint32_t>(_mm256_movemask_epi8(a))
                | (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(b))) << 32);
            if (low)
                return i + __builtin_ctzll(low);
            const uint64_t high = static_cast<uint32_t>(_mm256_movemask_epi8(c))
                | (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(d))) << 32);
            return i + 64 + __builtin_ctzll(high);
        }
    }
    for (; i + 32 <= end; i += 32) {
        const auto hits = static_cast<uint32_t>(_mm256_movemask_epi8(QB_HITS_AT(i)));
        if (hits)
            return i + __builtin_ctz(hits);
    }
#undef QB_HITS_AT
    return find_probe_sse2(text, i, end, probe);
}

int32_t count_probe_sse2(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    const __m128i value = _mm_set1_epi8(static_cast<char>(probe.value));
    const __m128i mask = _mm_set1_epi8(static_cast<char>(probe.mask));
    int32_t found = 0;
    int32_t i = from;
    for (; i + 16 <= end; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        found += __builtin_popcount(
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(block, mask), value))));
    }
    return found + count_probe_plain(text, i, end, probe);
}

__attribute__((target("avx2,popcnt"))) int32_t count_probe_avx2(const unsigned char* text, int32_t from,
                                                                int32_t end, Probe probe) noexcept
{
    const __m256i value = _mm256_set1_epi8(static_cast<char>(probe.value));
    const __m256i mask = _mm256_set1_epi8(static_cast<char>(probe.mask));
    int32_t found = 0;
    int32_t i = from;
    for (; i + 32 <= end; i += 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        found += __builtin_popcount(
            static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_or_si256(block, mask), value))));
    }
    return found + count_probe_sse2(text, i, end, probe);
}

__attribute__((target("avx2"))) int32_t collect_probe_avx2(const unsigned char* text, int32_t from, int32_t end,
                                                           Probe probe, int32_t* positions, int32_t capacity) noexcept
{
    const __m256i value = _mm256_set1_epi8(static_cast<char>(probe.value));
    const __m256i mask = _mm256_set1_epi8(static_cast<char>(probe.mask));
    int32_t found = 0;
    int32_t i = from;
    for (; i + 32 <= end && found < capacity; i += 32) {
        const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + i));
        const auto hits = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_or_si256(block, mask), value)));
        found = put_positions(hits, i, positions, found, capacity);
    }
    if (found == capacity)
        return found;
    return found + collect_probe_plain(text, i, end, probe, positions + found, capacity - found);
}

int32_t find_pair_sse2(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept
{
    const __m128i first_value = _mm_set1_epi8(static_cast<char>(search.first.value));
    const __m128i first_mask = _mm_set1_epi8(static_cast<char>(search.first.mask));
    const __m128i last_value = _mm_set1_epi8(static_cast<char>(search.last.value));
    const __m128i last_mask = _mm_set1_epi8(static_cast<char>(search.last.mask));
    int32_t i = from;
    // The last byte read is at last_start + span.
    for (; i + 15 <= last_start; i += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + search.span));
        const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, first_mask), first_value),
                                           _mm_cmpeq_epi8(_mm_or_si128(tails, last_mask), last_value));
        const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (mask) {
            const int32_t at = first_verified(text, i, mask, search);
            if (at >= 0)
                return at;
        }
    }
    return find_pair_plain(text, i, last_start, search);
}

__attribute__((target("avx2"))) int32_t find_pair_avx2(const unsigned char* text, int32_t from, int32_t last_start,
                                                       const PairSearch& search) noexcept
{
    const __m256i first_value = _mm256_set1_epi8(static_cast<char>(search.first.value));
    const __m256i first_mask = _mm256_set1_epi8(static_cast<char>(search.first.mask));
    const __m256i last_value = _mm256_set1_epi8(static_cast<char>(search.last.value));
    const __m256i last_mask = _mm256_set1_epi8(static_cast<char>(search.last.mask));
    const int32_t span = search.span;
#define QB_PAIRS_AT(at)                                                                                             \
    _mm256_and_si256(                                                                                               \
        _mm256_cmpeq_epi8(                                                                                          \
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + (at))), first_mask),         \
            first_value),                                                                                           \
        _mm256_cmpeq_epi8(                                                                                          \
            _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + (at) + span)), last_mask),   \
            last_value))
    int32_t i = from;
    // Four blocks per step, tested together; the last byte read is at
    // last_start + span.
    for (; i + 127 <= last_start; i += 128) {
        const __m256i a = QB_PAIRS_AT(i);
        const __m256i b = QB_PAIRS_AT(i + 32);
        const __m256i c = QB_PAIRS_AT(i + 64);
        const __m256i d = QB_PAIRS_AT(i + 96);
        if (_mm256_testz_si256(_mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d)), _mm256_set1_epi8(-1)))
            continue;
        const uint64_t low = static_cast<uint32_t>(_mm256_movemask_epi8(a))
            | (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(b))) << 32);
        const uint64_t high = static_cast<uint32_t>(_mm256_movemask_epi8(c))
            | (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(d))) << 32);
        int32_t at = low ? first_verified(text, i, low, search) : -1;
        if (at < 0 && high)
            at = first_verified(text, i + 64, high, search);
        if (at >= 0)
            return at;
    }
    for (; i + 31 <= last_start; i += 32) {
        const auto hits = static_cast<uint32_t>(_mm256_movemask_epi8(QB_PAIRS_AT(i)));
        if (hits) {
            const int32_t at = first_verified(text, i, hits, search);
            if (at >= 0)
                return at;
        }
    }
    return find_pair_sse2(text, i, last_start, search);
}

template <class Sink>
__attribute__((target("avx2"))) void pairs_avx2(const unsigned char* text, int32_t from, int32_t last_start,
                                                const PairSearch& search, Sink& sink) noexcept
{
    const __m256i first_value = _mm256_set1_epi8(static_cast<char>(search.first.value));
    const __m256i first_mask = _mm256_set1_epi8(static_cast<char>(search.first.mask));
    const __m256i last_value = _mm256_set1_epi8(static_cast<char>(search.last.value));
    const __m256i last_mask = _mm256_set1_epi8(static_cast<char>(search.last.mask));
    const int32_t span = search.span;
    int32_t next = from; // the first start that does not overlap the last occurrence
    int32_t i = from;
    for (; i + 63 <= last_start; i += 64) {
        const __m256i a = QB_PAIRS_AT(i);
        const __m256i b = QB_PAIRS_AT(i + 32);
        const uint64_t hits = static_cast<uint32_t>(_mm256_movemask_epi8(a))
            | (static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(b))) << 32);
        if (hits && !take_verified(text, i, hits, search, &next, sink))
            return;
    }
    pairs_plain(text, i, last_start, search, next, sink);
}

__attribute__((target("avx2"))) int32_t count_pairs_avx2(const unsigned char* text, int32_t from,
                                                         int32_t last_start, const PairSearch& search) noexcept
{
    Tally tally;
    pairs_avx2(text, from, last_start, search, tally);
    return tally.found;
}

__attribute__((target("avx2"))) int32_t collect_pairs_avx2(const unsigned char* text, int32_t from,
                                                           int32_t last_start, const PairSearch& search,
                                                           int32_t* positions, int32_t capacity) noexcept
{
    Recorder recorder{positions, capacity};
    pairs_avx2(text, from, last_start, search, recorder);
    return recorder.found;
}
#undef QB_PAIRS_AT

// AVX-512BW: 64 candidates a compare, the hits straight in a mask register.
// Worth most where the first character is frequent and the filter passes
// the whole text (a case-insensitive letter, say).
#define QB_MATCHES_512(at, value, mask)                                                                              \
    _mm512_cmpeq_epi8_mask(_mm512_or_si512(_mm512_loadu_si512(text + (at)), mask), value)
#define QB_PAIRS_512(at)                                                                                             \
    (QB_MATCHES_512(at, first_value, first_mask) & QB_MATCHES_512((at) + span, last_value, last_mask))
#define QB_PAIR_PROBES_512                                                                                           \
    const __m512i first_value = _mm512_set1_epi8(static_cast<char>(search.first.value));                             \
    const __m512i first_mask = _mm512_set1_epi8(static_cast<char>(search.first.mask));                               \
    const __m512i last_value = _mm512_set1_epi8(static_cast<char>(search.last.value));                               \
    const __m512i last_mask = _mm512_set1_epi8(static_cast<char>(search.last.mask));                                 \
    const int32_t span = search.span

// The matches in the last, partial block [i, end) (end - i < 64), read with
// a masked load, which touches no byte at or after end.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline uint64_t
tail_matches_512(const unsigned char* text, int32_t i, int32_t end, __m512i value, __m512i mask)
{
    const __mmask64 valid = ~0ULL >> (64 - (end - i));
    return _mm512_cmpeq_epi8_mask(_mm512_or_si512(_mm512_maskz_loadu_epi8(valid, text + i), mask), value) & valid;
}

__attribute__((target("avx512f,avx512bw"))) int32_t find_probe_avx512(const unsigned char* text, int32_t from,
                                                                      int32_t end, Probe probe) noexcept
{
    const __m512i value = _mm512_set1_epi8(static_cast<char>(probe.value));
    const __m512i mask = _mm512_set1_epi8(static_cast<char>(probe.mask));
    int32_t i = from;
    for (; i + 64 <= end; i += 64) {
        const uint64_t hits = QB_MATCHES_512(i, value, mask);
        if (hits)
            return i + __builtin_ctzll(hits);
    }
    const uint64_t hits = i < end ? tail_matches_512(text, i, end, value, mask) : 0;
    return hits ? i + __builtin_ctzll(hits) : -1;
}

__attribute__((target("avx512f,avx512bw,popcnt"))) int32_t count_probe_avx512(const unsigned char* text,
                                                                              int32_t from, int32_t end,
                                                                              Probe probe) noexcept
{
    const __m512i value = _mm512_set1_epi8(static_cast<char>(probe.value));
    const __m512i mask = _mm512_set1_epi8(static_cast<char>(probe.mask));
    int32_t found = 0;
    int32_t i = from;
    for (; i + 64 <= end; i += 64)
        found += __builtin_popcountll(QB_MATCHES_512(i, value, mask));
    return i < end ? found + __builtin_popcountll(tail_matches_512(text, i, end, value, mask)) : found;
}

__attribute__((target("avx512f,avx512bw"))) int32_t collect_probe_avx512(const unsigned char* text, int32_t from,
                                                                         int32_t end, Probe probe, int32_t* positions,
                                                                         int32_t capacity) noexcept
{
    const __m512i value = _mm512_set1_epi8(static_cast<char>(probe.value));
    const __m512i mask = _mm512_set1_epi8(static_cast<char>(probe.mask));
    int32_t found = 0;
    int32_t i = from;
    for (; i + 64 <= end && found < capacity; i += 64)
        found = put_positions(QB_MATCHES_512(i, value, mask), i, positions, found, capacity);
    if (i >= end || found == capacity)
        return found;
    return put_positions(tail_matches_512(text, i, end, value, mask), i, positions, found, capacity);
}

// The probes of a pair search, broadcast for the AVX-512 filter.
struct Probes512 {
    __m512i first_value, first_mask, last_value, last_mask, middle_value, middle_mask;
    int32_t span, middle;
};

__attribute__((target("avx512f,avx512bw"), always_inline)) inline Probes512 probes_512(const PairSearch& search)
{
    return {_mm512_set1_epi8(static_cast<char>(search.first.value)),
            _mm512_set1_epi8(static_cast<char>(search.first.mask)),
            _mm512_set1_epi8(static_cast<char>(search.last.value)),
            _mm512_set1_epi8(static_cast<char>(search.last.mask)),
            _mm512_set1_epi8(static_cast<char>(search.middle.value)),
            _mm512_set1_epi8(static_cast<char>(search.middle.mask)),
            search.span,
            search.middle_offset};
}

// The 64 starts from at, as bytes that are zero exactly at the candidates:
// a byte of (c | mask) ^ value is zero where the probe matches c (one
// ternary-logic op), so the OR of the probes' is zero where all of them do.
// With kMiddle a third character is tested too. Masked, only the starts
// flagged in valid are read; the others load as zero, and the caller drops
// whatever they give.
template <bool kMasked>
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i load_512(__mmask64 valid,
                                                                                 const unsigned char* from)
{
    if constexpr (kMasked)
        return _mm512_maskz_loadu_epi8(valid, from);
    else
        return _mm512_loadu_si512(from);
}

template <bool kMiddle, bool kMasked>
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i
pair_misses_512(const unsigned char* at, const Probes512& p, __mmask64 valid)
{
    const __m512i first = _mm512_ternarylogic_epi32(load_512<kMasked>(valid, at), p.first_mask, p.first_value, 0x56);
    const __m512i last = _mm512_ternarylogic_epi32(load_512<kMasked>(valid, at + p.span), p.last_mask, p.last_value, 0x56);
    if constexpr (kMiddle) {
        const __m512i middle = _mm512_ternarylogic_epi32(load_512<kMasked>(valid, at + p.middle), p.middle_mask, p.middle_value, 0x56);
        return _mm512_ternarylogic_epi32(first, last, middle, 0xFE);
    } else {
        return _mm512_or_si512(first, last);
    }
}

__attribute__((target("avx512f,avx512bw"), always_inline)) inline uint64_t zero_bytes_512(__m512i misses)
{
    return _mm512_testn_epi8_mask(misses, misses);
}

// Needles of 3 to 16 characters, filtered by their first, second and last
// characters. An unaligned load of 64 bytes crosses two cache lines and
// costs about twice an aligned one, so a filter of three such loads a block
// is bound by its loads, and one of lane shifts alone by its shuffles. Here
// each aligned block takes the bytes one after its starts from one
// unaligned load and those span after them from lane shifts, so that the
// load ports and the shuffle unit share the work: on 32,000 bytes 1.6
// times memchr's time, against 2.0 with shifts alone and 2.3 with loads
// alone.
//
// Per start, forced ORed with each probe's (c ^ value) equals forced
// exactly where every probe matches: forced is 0x20 for a folding search,
// where bit 5 tells only the case of a letter, else 0. A folding search
// thereby ignores bit 5 of a probe that is not a letter too, so its
// candidates are verified in full.
struct AdjacentProbes512 {
    __m512i first, second, last, forced;
};

__attribute__((target("avx512f,avx512bw"), always_inline)) inline AdjacentProbes512
adjacent_probes_512(const PairSearch& search)
{
    return {_mm512_set1_epi8(static_cast<char>(search.first.value)),
            _mm512_set1_epi8(static_cast<char>(search.second.value)),
            _mm512_set1_epi8(static_cast<char>(search.last.value)),
            _mm512_set1_epi8(search.fold ? 0x20 : 0)};
}

// firsts, seconds, lasts: the bytes at each start, one and span after it.
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i
adjacent_misses_512(__m512i firsts, __m512i seconds, __m512i lasts, const AdjacentProbes512& p)
{
    const __m512i misses = _mm512_ternarylogic_epi32(firsts, p.first, p.forced, 0xBE); // (firsts ^ first) | forced
    return _mm512_ternarylogic_epi32(_mm512_ternarylogic_epi32(misses, seconds, p.second, 0xF6), lasts, p.last,
                                     0xF6); // misses | (x ^ probe)
}

// a: the aligned block of the 64 starts from at; b: the block after it.
template <int kSpan>
__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i
adjacent_block_512(__m512i a, __m512i b, const unsigned char* at, const AdjacentProbes512& p)
{
    const __m512i upper = _mm512_maskz_alignr_epi32(0xFFFF, b, a, 4); // a moved down one 16-byte lane, b's first lane on top
    return adjacent_misses_512(a, _mm512_loadu_si512(at + 1), _mm512_alignr_epi8(upper, a, kSpan), p);
}

// The misses of the four aligned blocks from at. Reads the five aligned
// blocks from at, up to at + 319.
template <int kSpan>
__attribute__((target("avx512f,avx512bw"), always_inline)) inline void
adjacent_group_512(const unsigned char* at, const AdjacentProbes512& p, __m512i misses[4])
{
    const __m512i a = _mm512_load_si512(at);
    const __m512i b = _mm512_load_si512(at + 64);
    const __m512i c = _mm512_load_si512(at + 128);
    const __m512i d = _mm512_load_si512(at + 192);
    misses[0] = adjacent_block_512<kSpan>(a, b, at, p);
    misses[1] = adjacent_block_512<kSpan>(b, c, at + 64, p);
    misses[2] = adjacent_block_512<kSpan>(c, d, at + 128, p);
    misses[3] = adjacent_block_512<kSpan>(d, _mm512_load_si512(at + 256), at + 192, p);
}

__attribute__((target("avx512f,avx512bw"), always_inline)) inline __m512i least_of_four_512(const __m512i misses[4])
{
    return _mm512_min_epu8(_mm512_min_epu8(misses[0], misses[1]), _mm512_min_epu8(misses[2], misses[3]));
}

// The first whole match among the candidates of the group at base, or -1.
// The group is worked out again here: keeping its vectors for this rare
// step would keep them in memory on every step.
template <int kSpan>
__attribute__((target("avx512f,avx512bw"))) int32_t first_in_group_512(const unsigned char* text, int32_t base,
                                                                       const AdjacentProbes512& p,
                                                                       const PairSearch& search) noexcept
{
    __m512i misses[4];
    adjacent_group_512<kSpan>(text + base, p, misses);
    for (int k = 0; k < 4; ++k) {
        const uint64_t hits = _mm512_cmpeq_epi8_mask(misses[k], p.forced);
        const int32_t found = hits ? first_verified<true>(text, base + 64 * k, hits, search) : -1;
        if (found >= 0)
            return found;
    }
    return -1;
}

// Groups of four aligned blocks from *from (aligned), two a step and one
// test for both, then single blocks, while the last read (the block after)
// stays within last_start + span; *from ends at the first start not looked
// at. The first occurrence found, or -1.
template <int kSpan>
__attribute__((target("avx512f,avx512bw"))) int32_t find_adjacent_groups_512(const unsigned char* text,
                                                                             int32_t* from, int32_t last_start,
                                                                             const PairSearch& search) noexcept
{
    const AdjacentProbes512 p = adjacent_probes_512(search);
    int32_t i = *from;
    const int32_t last_read = last_start + kSpan;
    for (; i + 575 <= last_read; i += 512) {
        __m512i first[4], second[4];
        adjacent_group_512<kSpan>(text + i, p, first);
        adjacent_group_512<kSpan>(text + i + 256, p, second);
        if (_mm512_cmpeq_epi8_mask(_mm512_min_epu8(least_of_four_512(first), least_of_four_512(second)), p.forced) == 0)
            continue;
        for (const int32_t base : {i, i + 256}) {
            const int32_t found = first_in_group_512<kSpan>(text, base, p, search);
            if (found >= 0)
                return found;
        }
    }
    for (; i + 127 <= last_read; i += 64) {
        const __m512i misses =
            adjacent_block_512<kSpan>(_mm512_load_si512(text + i), _mm512_load_si512(text + i + 64), text + i, p);
        const uint64_t hits = _mm512_cmpeq_epi8_mask(misses, p.forced);
        const int32_t found = hits ? first_verified<true>(text, i, hits, search) : -1;
        if (found >= 0)
            return found;
    }
    *from = i;
    return -1;
}

using AdjacentGroups512 = int32_t (*)(const unsigned char*, int32_t*, int32_t, const PairSearch&) noexcept;

template <int... kSpans>
constexpr std::array<AdjacentGroups512, 16> adjacent_groups_table(std::integer_sequence<int, kSpans...>)
{
    return {nullptr, nullptr, &find_adjacent_groups_512<kSpans + 2>...};
}
constexpr auto kAdjacentGroups512 = adjacent_groups_table(std::make_integer_sequence<int, 14>{});

// The first occurrence starting in [from, last_start], or -1; the last byte
// read is at last_start + span. One block at from, then the first
// character's blocks at line boundaries (the others lie across one
// anyway), four a step: the least byte of four blocks tells at once whether
// any of them holds a candidate. What is left after the last full block is
// read with a masked load, so no slower kernel takes over the tail.
template <bool kMiddle>
__attribute__((target("avx512f,avx512bw"))) int32_t find_pair_blocks_512(const unsigned char* text, int32_t from,
                                                                         int32_t last_start,
                                                                         const PairSearch& search) noexcept
{
    const Probes512 p = probes_512(search);
    int32_t i = from;
    if (i + 63 <= last_start) {
        const uint64_t hits = zero_bytes_512(pair_misses_512<kMiddle, false>(text + i, p, ~0ULL));
        const int32_t at = hits ? first_verified(text, i, hits, search) : -1;
        if (at >= 0)
            return at;
        i += 64 - static_cast<int32_t>(reinterpret_cast<uintptr_t>(text + i) & 63);
    }
    if (kMiddle && search.span < 16) {
        const int32_t at = kAdjacentGroups512[search.span](text, &i, last_start, search);
        if (at >= 0)
            return at;
    }
    for (; i + 255 <= last_start; i += 256) {
        const __m512i a = pair_misses_512<kMiddle, false>(text + i, p, ~0ULL);
        const __m512i b = pair_misses_512<kMiddle, false>(text + i + 64, p, ~0ULL);
        const __m512i c = pair_misses_512<kMiddle, false>(text + i + 128, p, ~0ULL);
        const __m512i d = pair_misses_512<kMiddle, false>(text + i + 192, p, ~0ULL);
        if (zero_bytes_512(_mm512_min_epu8(_mm512_min_epu8(a, b), _mm512_min_epu8(c, d))) == 0)
            continue;
        const __m512i blocks[] = {a, b, c, d};
        for (int k = 0; k < 4; ++k) {
            const uint64_t hits = zero_bytes_512(blocks[k]);
            const int32_t at = hits ? first_verified(text, i + 64 * k, hits, search) : -1;
            if (at >= 0)
                return at;
        }
    }
    for (; i + 63 <= last_start; i += 64) {
        const uint64_t hits = zero_bytes_512(pair_misses_512<kMiddle, false>(text + i, p, ~0ULL));
        const int32_t at = hits ? first_verified(text, i, hits, search) : -1;
        if (at >= 0)
            return at;
    }
    if (i > last_start)
        return -1;
    const __mmask64 valid = ~0ULL >> (63 - (last_start - i));
    const uint64_t hits = zero_bytes_512(pair_misses_512<kMiddle, true>(text + i, p, valid)) & valid;
    return hits ? first_verified(text, i, hits, search) : -1;
}

__attribute__((target("avx512f,avx512bw"))) int32_t find_pair_avx512(const unsigned char* text, int32_t from,
                                                                     int32_t last_start,
                                                                     const PairSearch& search) noexcept
{
    return search.middle_offset > 0 ? find_pair_blocks_512<true>(text, from, last_start, search)
                                    : find_pair_blocks_512<false>(text, from, last_start, search);
}

template <class Sink>
__attribute__((target("avx512f,avx512bw"))) void pairs_avx512(const unsigned char* text, int32_t from,
                                                              int32_t last_start, const PairSearch& search,
                                                              Sink& sink) noexcept
{
    QB_PAIR_PROBES_512;
    int32_t next = from; // the first start that does not overlap the last occurrence
    int32_t i = from;
    for (; i + 63 <= last_start; i += 64) {
        const uint64_t hits = QB_PAIRS_512(i);
        if (hits && !take_verified(text, i, hits, search, &next, sink))
            return;
    }
    pairs_plain(text, i, last_start, search, next, sink);
}
#undef QB_PAIR_PROBES_512
#undef QB_PAIRS_512
#undef QB_MATCHES_512

__attribute__((target("avx512f,avx512bw"))) int32_t count_pairs_avx512(const unsigned char* text, int32_t from,
                                                                       int32_t last_start,
                                                                       const PairSearch& search) noexcept
{
    Tally tally;
    pairs_avx512(text, from, last_start, search, tally);
    return tally.found;
}

__attribute__((target("avx512f,avx512bw"))) int32_t collect_pairs_avx512(const unsigned char* text, int32_t from,
                                                                         int32_t last_start,
                                                                         const PairSearch& search,
                                                                         int32_t* positions,
                                                                         int32_t capacity) noexcept
{
    Recorder recorder{positions, capacity};
    pairs_avx512(text, from, last_start, search, recorder);
    return recorder.found;
}

#endif

struct Kernels {
    int32_t (*probe)(const unsigned char*, int32_t, int32_t, Probe) noexcept;
    int32_t (*count)(const unsigned char*, int32_t, int32_t, Probe) noexcept;
    int32_t (*collect)(const unsigned char*, int32_t, int32_t, Probe, int32_t*, int32_t) noexcept;
    int32_t (*pair)(const unsigned char*, int32_t, int32_t, const PairSearch&) noexcept;
    int32_t (*count_pairs)(const unsigned char*, int32_t, int32_t, const PairSearch&) noexcept;
    int32_t (*collect_pairs)(const unsigned char*, int32_t, int32_t, const PairSearch&, int32_t*, int32_t) noexcept;
};

constexpr Kernels kPlainKernels = {&find_probe_plain,  &count_probe_plain,   &collect_probe_plain, &find_pair_plain,
                                   &count_pairs_plain, &collect_pairs_plain};

Kernels kernels_for(KernelSet set) noexcept
{
#if QUILLBOX_TEXT_SCAN_X86
    if (set == KernelSet::Best) {
        const ProcessorFeatures& features = processor_features();
        set = features.avx512bw ? KernelSet::Avx512 : features.avx2 ? KernelSet::Avx2 : KernelSet::Sse2;
    }
    if (set == KernelSet::Avx512)
        return {&find_probe_avx512,  &count_probe_avx512, &collect_probe_avx512, &find_pair_avx512,
                &count_pairs_avx512, &collect_pairs_avx512};
    if (set == KernelSet::Avx2)
        return {&find_probe_avx2,  &count_probe_avx2,  &collect_probe_avx2, &find_pair_avx2,
                &count_pairs_avx2, &collect_pairs_avx2};
    if (set == KernelSet::Sse2)
        return {&find_probe_sse2,   &count_probe_sse2,   &collect_probe_plain, &find_pair_sse2,
                &count_pairs_plain, &collect_pairs_plain};
#else
    (void)set;
#endif
    return kPlainKernels;
}

// Chosen at first use rather than during static initialisation, so that
// strings searched by other static initialisers find it ready.
Kernels& current_kernels() noexcept
{
    static Kernels chosen = kernels_for(KernelSet::Best);
    return chosen;
}

const Kernels& kernels() noexcept
{
    return current_kernels();
}

} // namespace

void select_kernels(KernelSet set) noexcept
{
    current_kernels() = kernels_for(set);
}

int32_t find_masked_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    return kernels().probe(text, from, end, probe);
}

int32_t count_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    return from < end ? kernels().count(text, from, end, probe) : 0;
}

int32_t collect_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe, int32_t* positions,
                      int32_t capacity) noexcept
{
    if (from >= end || capacity <= 0)
        return 0;
    return kernels().collect(text, from, end, probe, positions, capacity);
}

int32_t find_pair(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept
{
    if (from > last_start)
        return -1;
    return kernels().pair(text, from, last_start, search);
}

int32_t count_pairs(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept
{
    if (from > last_start)
        return 0;
    return kernels().count_pairs(text, from, last_start, search);
}

int32_t collect_pairs(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search,
                      int32_t* positions, int32_t capacity) noexcept
{
    if (from > last_start || capacity <= 0)
        return 0;
    return kernels().collect_pairs(text, from, last_start, search, positions, capacity);
}

} // namespace quillbox::text_scan

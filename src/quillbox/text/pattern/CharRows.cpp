// Character rows: the plain loops everywhere, AVX2 where the processor has it
// (chosen once, at first use).
#include "quillbox/text/pattern/CharRows.h"

#include "quillbox/text/ProcessorFeatures.h"

#if defined(__x86_64__)
#define QUILLBOX_CHAR_ROWS_X86 1
#include <immintrin.h>
#endif

namespace quillbox::char_rows {

namespace {

// The one character of the set, or the two cases of one letter, as a probe.
bool probe_of(const CharTable& table, text_scan::Probe& probe)
{
    int members[3];
    int count = 0;
    for (int c = 0; c < 256 && count < 3; ++c)
        if (table.has(uint8_t(c)))
            members[count++] = c;
    if (count == 1) {
        probe = {uint8_t(members[0]), 0};
        return true;
    }
    const bool letter_pair = count == 2 && members[0] >= 'A' && members[0] <= 'Z' && members[1] == members[0] + 32;
    if (letter_pair)
        probe = {uint8_t(members[1]), 0x20};
    return letter_pair;
}

uint64_t reverse_bits(uint64_t x)
{
    x = __builtin_bswap64(x);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((x & 0x0F0F0F0F0F0F0F0Full) << 4);
    x = ((x >> 2) & 0x3333333333333333ull) | ((x & 0x3333333333333333ull) << 2);
    return ((x >> 1) & 0x5555555555555555ull) | ((x & 0x5555555555555555ull) << 1);
}

// Bit j for text[j], j < count <= 64.
uint64_t plain_bits(const uint8_t* text, int32_t count, const CharTable& table)
{
    uint64_t bits = 0;
    for (int32_t j = 0; j < count; ++j)
        bits |= uint64_t(table.member[text[j]]) << j;
    return bits;
}

void plain_forward(const uint8_t* text, int32_t count, const RowSet& set, uint64_t* out, bool and_in) noexcept
{
    for (int32_t w = 0; w * 64 < count; ++w) {
        if (and_in && !out[w])
            continue;
        const uint64_t bits = plain_bits(text + w * 64, count - w * 64 < 64 ? count - w * 64 : 64, set.table);
        out[w] = and_in ? out[w] & bits : bits;
    }
}

uint64_t plain_block(const uint8_t* block, const RowSet& set) noexcept
{
    return plain_bits(block, 64, set.table);
}

// The words of a backward row that do not cover a whole block of the text
// (the first, which holds the end position, and the last, partial one).
uint64_t backward_word_bits(const uint8_t* text, int32_t length, int32_t w, const CharTable& table)
{
    uint64_t bits = 0;
    for (int32_t j = 0; j < 64; ++j) {
        const int32_t b = w * 64 + j;
        if (b >= 1 && b <= length)
            bits |= uint64_t(table.member[text[length - b]]) << j;
    }
    return bits;
}

using BlockKernel = uint64_t (*)(const uint8_t*, const RowSet&) noexcept;

void backward_with(const uint8_t* text, int32_t length, const RowSet& set, uint64_t* out, BlockKernel block)
{
    const int32_t words = (length + 64) / 64;
    for (int32_t w = 0; w < words; ++w) {
        // Bits 64w..64w+63 are the characters length-64w-63..length-64w.
        const int32_t start = length - 64 * w - 63;
        out[w] = (w >= 1 && start >= 0) ? reverse_bits(block(text + start, set))
                                        : backward_word_bits(text, length, w, set.table);
    }
}

void plain_backward(const uint8_t* text, int32_t length, const RowSet& set, uint64_t* out) noexcept
{
    backward_with(text, length, set, out, &plain_block);
}

#if QUILLBOX_CHAR_ROWS_X86

struct Avx2Set {
    __m256i low, high, bit, nibble, value, mask;
    bool is_probe;
};

__attribute__((target("avx2"))) inline Avx2Set avx2_set(const RowSet& set)
{
    static const uint8_t kBits[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    Avx2Set s;
    s.low = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(set.low)));
    s.high = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(set.high)));
    s.bit = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kBits)));
    s.nibble = _mm256_set1_epi8(0x0F);
    s.value = _mm256_set1_epi8(char(set.probe.value));
    s.mask = _mm256_set1_epi8(char(set.probe.mask));
    s.is_probe = set.is_probe;
    return s;
}

// Bit i for at[i], i < 32.
__attribute__((target("avx2"))) inline uint32_t avx2_mask(const uint8_t* at, const Avx2Set& s)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    if (s.is_probe)
        return uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_or_si256(v, s.mask), s.value)));
    const __m256i low_nibble = _mm256_and_si256(v, s.nibble);
    const __m256i high_nibble = _mm256_and_si256(_mm256_srli_epi16(v, 4), s.nibble);
    // The top bit of each character picks the table of its half of the range.
    const __m256i rows = _mm256_blendv_epi8(_mm256_shuffle_epi8(s.low, low_nibble),
                                            _mm256_shuffle_epi8(s.high, low_nibble), v);
    const __m256i bit = _mm256_shuffle_epi8(s.bit, high_nibble);
    return uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(rows, bit), bit)));
}

__attribute__((target("avx2"))) inline uint64_t avx2_bits64(const uint8_t* at, const Avx2Set& s)
{
    return uint64_t(avx2_mask(at, s)) | (uint64_t(avx2_mask(at + 32, s)) << 32);
}

__attribute__((target("avx2"))) void avx2_forward(const uint8_t* text, int32_t count, const RowSet& set,
                                                  uint64_t* out, bool and_in) noexcept
{
    const Avx2Set s = avx2_set(set);
    int32_t w = 0;
    if (set.is_probe && !and_in) {
        // The common first row: one character, no lookup, nothing to AND.
        for (; (w + 1) * 64 <= count; ++w) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + w * 64));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + w * 64 + 32));
            const auto low = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_or_si256(a, s.mask), s.value)));
            const auto high = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_or_si256(b, s.mask), s.value)));
            out[w] = uint64_t(low) | (uint64_t(high) << 32);
        }
    }
    for (; (w + 1) * 64 <= count; ++w) {
        if (and_in && !out[w])
            continue;
        const uint64_t bits = avx2_bits64(text + w * 64, s);
        out[w] = and_in ? out[w] & bits : bits;
    }
    if (w * 64 < count && !(and_in && !out[w])) {
        const uint64_t bits = plain_bits(text + w * 64, count - w * 64, set.table);
        out[w] = and_in ? out[w] & bits : bits;
    }
}

__attribute__((target("avx2"))) void avx2_backward(const uint8_t* text, int32_t length, const RowSet& set,
                                                   uint64_t* out) noexcept
{
    const Avx2Set s = avx2_set(set);
    const int32_t words = (length + 64) / 64;
    for (int32_t w = 0; w < words; ++w) {
        const int32_t start = length - 64 * w - 63;
        out[w] = (w >= 1 && start >= 0) ? reverse_bits(avx2_bits64(text + start, s))
                                        : backward_word_bits(text, length, w, set.table);
    }
}

#endif

struct Kernels {
    void (*forward)(const uint8_t*, int32_t, const RowSet&, uint64_t*, bool) noexcept;
    void (*backward)(const uint8_t*, int32_t, const RowSet&, uint64_t*) noexcept;
};

Kernels kernels_for(text_scan::KernelSet set) noexcept
{
#if QUILLBOX_CHAR_ROWS_X86
    const bool avx2 = processor_features().avx2;
    if (avx2 && (set == text_scan::KernelSet::Best || set == text_scan::KernelSet::Avx2
                 || set == text_scan::KernelSet::Avx512))
        return {&avx2_forward, &avx2_backward};
#else
    (void)set;
#endif
    return {&plain_forward, &plain_backward};
}

Kernels& current_kernels() noexcept
{
    static Kernels chosen = kernels_for(text_scan::KernelSet::Best);
    return chosen;
}

} // namespace

RowSet make_row_set(const CharTable& table)
{
    RowSet set;
    set.table = table;
    set.is_probe = probe_of(table, set.probe);
    for (int c = 0; c < 256; ++c) {
        if (!table.has(uint8_t(c)))
            continue;
        uint8_t* half = c < 0x80 ? set.low : set.high;
        half[c & 15] = uint8_t(half[c & 15] | (1u << ((c >> 4) & 7)));
    }
    return set;
}

void forward_rows(const uint8_t* text, int32_t count, const RowSet& set, uint64_t* out) noexcept
{
    if (count > 0)
        current_kernels().forward(text, count, set, out, false);
}

void and_forward_rows(const uint8_t* text, int32_t count, const RowSet& set, uint64_t* bits) noexcept
{
    if (count > 0)
        current_kernels().forward(text, count, set, bits, true);
}

void backward_rows(const uint8_t* text, int32_t length, const RowSet& set, uint64_t* out) noexcept
{
    current_kernels().backward(text, length, set, out);
}

void select_kernels(text_scan::KernelSet set) noexcept
{
    current_kernels() = kernels_for(set);
}

} // namespace quillbox::char_rows

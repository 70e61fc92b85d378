// Vectorised scanning kernels behind the literal search.
//
// A probe is one needle character as the search compares it: a text byte c
// matches when (c | mask) == value. For a letter searched case-insensitively
// mask is 0x20 and value the lower-case letter, which matches exactly its
// two cases; otherwise mask is 0 and only the byte itself matches.
// Internal to the text engine.
#pragma once

#include <cstdint>
#include <cstring>

namespace quillbox::text_scan {

struct Probe {
    unsigned char value;
    unsigned char mask;
};

inline bool matches(Probe probe, unsigned char c)
{
    return (c | probe.mask) == probe.value;
}

// The first position in [from, end) whose byte matches probe, or -1. A
// probe without a mask is a plain byte search, which memchr does best.
int32_t find_masked_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept;

inline int32_t find_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept
{
    if (from >= end)
        return -1;
    if (probe.mask != 0)
        return find_masked_probe(text, from, end, probe);
    const void* hit = std::memchr(text + from, probe.value, static_cast<std::size_t>(end - from));
    return hit ? static_cast<int32_t>(static_cast<const unsigned char*>(hit) - text) : -1;
}

// How many bytes in [from, end) match probe.
int32_t count_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe) noexcept;

// The positions of the bytes in [from, end) that match probe, in order,
// written to positions until capacity of them are found; returns how many
// were written.
int32_t collect_probe(const unsigned char* text, int32_t from, int32_t end, Probe probe, int32_t* positions,
                      int32_t capacity) noexcept;

// Which kernels run. Best (the default) picks AVX-512BW where the processor
// has it, else AVX2, else SSE2 on x86-64, else the plain loops. Tests select
// each in turn (an unavailable set must not be selected on a processor
// without it).
enum class KernelSet { Best, Avx2, Sse2, Plain, Avx512 };
void select_kernels(KernelSet set) noexcept;

// A needle of two or more characters, filtered by its first and its last
// character (and, by the vector kernels that can afford it, a third one in
// between: the rarest, or the second where that is cheaper to read) and
// verified in full.
struct PairSearch {
    Probe first;
    Probe last;
    int32_t span;                // needle length - 1: offset of the last character
    const unsigned char* needle; // the needle itself, span + 1 characters
    bool fold;                   // compare ASCII letters ignoring case
    Probe middle{};              // the third character, when middle_offset > 0
    int32_t middle_offset = 0;   // 1..span - 1, or 0 for none
    Probe second{};              // the second character, when middle_offset > 0
};

// The first occurrence of the needle starting in [from, last_start], or -1.
// Reads text up to last_start + span only. Used where the first character
// alone matches too often to jump from one to the next.
int32_t find_pair(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept;

// How many occurrences of the needle start in [from, last_start] without
// overlapping: leftmost first, each one after the end of the one before (as
// finding them one by one would). One pass of the first+last filter. Reads
// text up to last_start + span only.
int32_t count_pairs(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search) noexcept;

// The same occurrences as count_pairs, their starts written to positions
// until capacity of them are found; returns how many were written.
int32_t collect_pairs(const unsigned char* text, int32_t from, int32_t last_start, const PairSearch& search,
                      int32_t* positions, int32_t capacity) noexcept;

} // namespace quillbox::text_scan

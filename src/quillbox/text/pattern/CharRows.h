// CharRows: which characters of a text belong to a set, as rows of bits, 64
// positions per word, worked out 32 characters at a time by vector kernels.
//
// A RowSet is a CharTable prepared for the kernels: a set of one character
// (or of the two cases of one letter) is compared directly; any other set is
// looked up by the two halves of each character (a nibble table). Forward
// rows put position j at bit j % 64 of word j / 64; backward rows count from
// the end of the text, in the memo's order (see PatternMemo.h).
//
// The kernels read exactly the characters they are given, never beyond.
// Internal to the pattern engine.
#pragma once

#include "quillbox/text/TextScan.h"
#include "quillbox/text/pattern/CharTable.h"

#include <cstdint>

namespace quillbox::char_rows {

struct RowSet {
    CharTable table;              // the set itself (the plain kernels use it)
    bool is_probe = false;        // one character, or one letter in both cases
    text_scan::Probe probe {};    // then: c is in the set when (c | mask) == value
    alignas(16) uint8_t low[16] {};  // characters below 0x80: bit (c >> 4) of low[c & 15]
    alignas(16) uint8_t high[16] {}; // from 0x80 on: bit (c >> 4) - 8 of high[c & 15]
};

RowSet make_row_set(const CharTable& table);

// Forward: bit j of out[w] says whether text[64 w + j] is in the set, for
// the count characters text[0, count); the bits past count are 0.
void forward_rows(const uint8_t* text, int32_t count, const RowSet& set, uint64_t* out) noexcept;
// The same, ANDed into bits: words already 0 are left alone (their
// characters are not even read).
void and_forward_rows(const uint8_t* text, int32_t count, const RowSet& set, uint64_t* bits) noexcept;
// Backward: bit b (b = 1..length, word b / 64) says whether text[length - b]
// is in the set; bit 0 (the end of the text) and the bits past length are 0.
// out holds (length + 64) / 64 words.
void backward_rows(const uint8_t* text, int32_t length, const RowSet& set, uint64_t* out) noexcept;

// Which kernels run (see text_scan::KernelSet): Best, Avx2 and Avx512 use AVX2 where
// the processor has it; Sse2 and Plain the plain loops.
void select_kernels(text_scan::KernelSet set) noexcept;

} // namespace quillbox::char_rows

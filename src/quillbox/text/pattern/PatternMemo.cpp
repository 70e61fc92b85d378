#include "quillbox/text/pattern/PatternMemo.h"

#include "quillbox/text/pattern/CharRows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillbox {

namespace {

// Bit b (b = 1..length) set when table holds text[length - b]; bit 0, the
// end of the text, never.
// Short texts are read directly: preparing the kernels' set would cost more.
void table_bits(const CharTable& table, const uint8_t* text, int32_t length, uint64_t* out)
{
    if (length >= 256) {
        char_rows::backward_rows(text, length, char_rows::make_row_set(table), out);
        return;
    }
    const int32_t words = (length + 64) / 64;
    for (int32_t w = 0; w < words; ++w) {
        uint64_t bits = 0;
        for (int32_t j = w == 0 ? 1 : 0; j < 64 && w * 64 + j <= length; ++j)
            bits |= uint64_t(table.member[text[length - w * 64 - j]]) << j;
        out[w] = bits;
    }
}

// The rows, applied in place to cur (the row of the next step) with the
// node's matches m. "One position further on" is the bit below: a shift up.
void apply_single(uint64_t* cur, const uint64_t* m, int32_t words)
{
    uint64_t previous = 0;
    for (int32_t w = 0; w < words; ++w) {
        uint64_t a = cur[w];
        cur[w] = m[w] & ((a << 1) | (previous >> 63));
        previous = a;
    }
}

void apply_optional(uint64_t* cur, const uint64_t* m, int32_t words)
{
    uint64_t previous = 0;
    for (int32_t w = 0; w < words; ++w) {
        uint64_t a = cur[w];
        uint64_t after = (a << 1) | (previous >> 63);
        cur[w] = (m[w] & after) | (~m[w] & a);
        previous = a;
    }
}

// Star: live here, or the node matches and the star is live one further on.
// The seeds s (matching positions right after a live one) carry up through
// each run of matches: adding s to m flips exactly the run above each seed.
void apply_star(uint64_t* cur, const uint64_t* m, int32_t words, bool plus)
{
    uint64_t previous = 0;
    uint64_t previous_star = 0;
    unsigned long long carry = 0;
    for (int32_t w = 0; w < words; ++w) {
        uint64_t a = cur[w];
        uint64_t s = ((a << 1) | (previous >> 63)) & m[w];
        unsigned long long sum = 0;
        unsigned long long c1 = __builtin_uaddll_overflow(m[w], s, &sum);
        unsigned long long c2 = __builtin_uaddll_overflow(sum, carry, &sum);
        carry = c1 | c2;
        uint64_t star = a | s | ((sum ^ m[w]) & m[w]);
        previous = a;
        if (plus) {
            cur[w] = m[w] & ((star << 1) | (previous_star >> 63));
            previous_star = star;
        } else {
            cur[w] = star;
        }
    }
}

} // namespace

void PatternMemo::build(const PatternProgram& program, const uint8_t* text, int32_t length, bool case_sensitive,
                        int32_t start)
{
    const std::vector<PatternStep>& steps = program.steps();
    const int32_t count = int32_t(steps.size());
    const int rows = 1 + program.closure_count();
    m_length = length;
    m_start = start;
    m_words = (length + 1 + 63) / 64;
    m_bits.assign(size_t(rows + 2) * size_t(m_words), 0);
    uint64_t* cur = row_bits(rows);
    uint64_t* matches = row_bits(rows + 1);

    // Which steps have a row: the first, and each one after a closure.
    std::vector<int> row_of(size_t(count) + 1, -1);
    row_of[0] = 0;
    for (int32_t i = 0; i < count; ++i)
        if (steps[size_t(i)].closure_index >= 0)
            row_of[size_t(i) + 1] = 1 + steps[size_t(i)].closure_index;

    // Past the last step every position 0..length is live: bits 0..length.
    std::fill(cur, cur + m_words, ~uint64_t(0));
    if ((length + 1) % 64)
        cur[m_words - 1] = (uint64_t(1) << ((length + 1) % 64)) - 1;
    CharTable cached;
    bool have_cached = false;
    for (int32_t i = count; i >= 0; --i) {
        if (i < count) {
            const PatternStep& step = steps[size_t(i)];
            if (consumes(step)) {
                CharTable table = program.node_table(step, case_sensitive);
                if (!have_cached || std::memcmp(table.member, cached.member, sizeof table.member) != 0) {
                    table_bits(table, text, length, matches);
                    cached = table;
                    have_cached = true;
                }
                switch (step.closure) {
                case Closure::None: apply_single(cur, matches, m_words); break;
                case Closure::Optional: apply_optional(cur, matches, m_words); break;
                case Closure::Star: apply_star(cur, matches, m_words, false); break;
                case Closure::Plus: apply_star(cur, matches, m_words, true); break;
                }
            } else if (step.kind == StepKind::EndAnchor) {
                CharTable line_feed;
                line_feed.add('\n');
                table_bits(line_feed, text, length, matches);
                have_cached = false;
                matches[0] |= 1u;
                for (int32_t w = 0; w < m_words; ++w)
                    cur[w] &= matches[w];
            } else if (step.kind == StepKind::BeginAnchor && i > 0) {
                const int32_t b = length - start;
                const bool kept = b >= 0 && b <= length && ((cur[b >> 6] >> (b & 63)) & 1u);
                std::memset(cur, 0, size_t(m_words) * sizeof(uint64_t));
                if (kept)
                    cur[b >> 6] |= uint64_t(1) << (b & 63);
            }
        }
        if (row_of[size_t(i)] >= 0)
            std::memcpy(row_bits(row_of[size_t(i)]), cur, size_t(m_words) * sizeof(uint64_t));
    }
}

int32_t PatternMemo::last_live(int row, int32_t lowest, int32_t highest) const
{
    const uint64_t* r = row_bits(row);
    const int32_t top = m_length - lowest;
    int32_t b = m_length - highest;
    while (b <= top) {
        uint64_t word = r[b >> 6] >> (b & 63);
        if (word) {
            int32_t found = b + std::countr_zero(word);
            return found <= top ? m_length - found : lowest - 1;
        }
        b = (b | 63) + 1;
    }
    return lowest - 1;
}

int32_t PatternMemo::first_live(int row, int32_t lowest, int32_t highest) const
{
    const uint64_t* r = row_bits(row);
    const int32_t bottom = m_length - highest;
    int32_t b = m_length - lowest;
    while (b >= bottom) {
        uint64_t word = r[b >> 6] << (63 - (b & 63));
        if (word) {
            int32_t found = b - std::countl_zero(word);
            return found >= bottom ? m_length - found : highest + 1;
        }
        b = (b & ~63) - 1;
    }
    return highest + 1;
}

} // namespace quillbox

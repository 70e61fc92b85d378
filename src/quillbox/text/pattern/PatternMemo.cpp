#include "quillbox/text/pattern/PatternMemo.h"

#include <algorithm>
#include <bit>

namespace quillbox {

void PatternMemo::activate(int closures, int32_t length)
{
    m_words = (length + 1 + 63) / 64;
    m_bits.assign(size_t(closures) * size_t(m_words), 0);
}

void PatternMemo::clear()
{
    std::fill(m_bits.begin(), m_bits.end(), 0);
}

int32_t PatternMemo::first_failed_after(int row, int32_t from, int32_t to) const
{
    const uint64_t* r = row_bits(row);
    int32_t p = from + 1;
    while (p <= to) {
        uint64_t word = r[p >> 6] >> (p & 63);
        if (word) {
            int32_t found = p + std::countr_zero(word);
            return found <= to ? found : to + 1;
        }
        p = (p | 63) + 1;
    }
    return to + 1;
}

void PatternMemo::mark_failed(int row, int32_t from, int32_t to)
{
    int32_t stop = first_failed_after(row, from, to);
    if (failed(row, from))
        return;
    uint64_t* r = row_bits(row);
    for (int32_t p = from; p < stop; ++p)
        r[p >> 6] |= uint64_t(1) << (p & 63);
}

} // namespace quillbox

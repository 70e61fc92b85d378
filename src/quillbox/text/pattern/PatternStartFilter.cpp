#include "quillbox/text/pattern/PatternStartFilter.h"

#include "quillbox/text/pattern/CharRows.h"

#include <algorithm>

namespace quillbox {

void PatternStartFilter::reset(const std::vector<FilterRow>& rows, const uint8_t* text, int32_t length)
{
    m_rows = rows.empty() ? nullptr : &rows;
    m_text = text;
    m_length = length;
    m_base = 0;
    m_end = 0;
}

// A row's characters past the end of the text are in no set, so the starts
// whose row would read there do not pass. The rows after the first are read
// only where starts are left.
void PatternStartFilter::fill(int32_t base)
{
    const int32_t starts = std::min(kWindow, m_length - base);
    const std::vector<FilterRow>& rows = *m_rows;
    std::fill(std::begin(m_bits), std::end(m_bits), 0);
    char_rows::forward_rows(m_text + base, starts, rows[0].set, m_bits);
    for (size_t r = 1; r < rows.size(); ++r) {
        const int32_t available = std::clamp(m_length - base - rows[r].offset, 0, starts);
        // The kernel clears the bits of its last, partial word past the
        // text; the words after it are cleared here.
        for (int32_t w = (available + 63) / 64; w < kWords; ++w)
            m_bits[w] = 0;
        char_rows::and_forward_rows(m_text + base + rows[r].offset, available, rows[r].set, m_bits);
    }
    m_base = base;
    m_end = base + starts;
}

int32_t PatternStartFilter::next_window(int32_t from, int32_t last)
{
    for (int32_t q = from; q <= last; q = m_end) {
        if (q < m_base || q >= m_end)
            fill(q);
        int32_t index = q - m_base;
        uint64_t word = m_bits[index >> 6] & (~uint64_t(0) << (index & 63));
        for (int32_t w = index >> 6;;) {
            if (word) {
                const int32_t found = m_base + w * 64 + __builtin_ctzll(word);
                return found <= last ? found : last + 1;
            }
            if (++w == kWords)
                break;
            word = m_bits[w];
        }
    }
    return last + 1;
}

} // namespace quillbox

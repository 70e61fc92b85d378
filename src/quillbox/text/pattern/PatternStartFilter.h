// PatternStartFilter: the positions where a match may start, found 1024 at a
// time.
//
// A start q passes when, for each of the program's filter rows, the
// character at q + offset is in the row's set. The filter works out one
// window of 1024 starts at once with the vector kernels of CharRows, one
// row of bits per filter row, and ANDs them; the next start is then one
// count of trailing zeros away. A search moves the window forward as it
// goes, so a search that ends early reads little of the text, and a count
// reads each part of it once. Allocates nothing.
#pragma once

#include "quillbox/text/pattern/PatternProgram.h"

#include <cstdint>
#include <vector>

namespace quillbox {

class PatternStartFilter {
public:
    // rows: the program's filter rows for the case of the search (kept by
    // reference); text[0, length) is never read beyond.
    void reset(const std::vector<FilterRow>& rows, const uint8_t* text, int32_t length);
    bool active() const { return m_rows != nullptr; }
    // The first start in from..last that passes every row, or last + 1
    // (0 <= from, last < length).
    int32_t next(int32_t from, int32_t last)
    {
        // Most calls find their start in the window already there.
        if (from >= m_base && from < m_end) {
            const int32_t index = from - m_base;
            int32_t w = index >> 6;
            uint64_t word = m_bits[w] & (~uint64_t(0) << (index & 63));
            while (!word && ++w < kWords)
                word = m_bits[w];
            if (word) {
                const int32_t found = m_base + w * 64 + __builtin_ctzll(word);
                return found <= last ? found : last + 1;
            }
            from = m_end;
        }
        return next_window(from, last);
    }

    // The first start from from on that does not pass, when the window
    // holds from and the answer; -1 when it does not. With a single row
    // this is the end of the run of the row's characters from from.
    int32_t first_failing(int32_t from) const
    {
        if (from < m_base || from >= m_end)
            return -1;
        const int32_t index = from - m_base;
        int32_t w = index >> 6;
        uint64_t word = ~m_bits[w] & (~uint64_t(0) << (index & 63));
        while (!word && ++w < kWords)
            word = ~m_bits[w];
        if (!word)
            return -1;
        const int32_t found = m_base + w * 64 + __builtin_ctzll(word);
        return found < m_end ? found : -1;
    }

private:
    int32_t next_window(int32_t from, int32_t last);
    static constexpr int32_t kWords = 16;
    static constexpr int32_t kWindow = 64 * kWords;

    void fill(int32_t base);

    const std::vector<FilterRow>* m_rows = nullptr;
    const uint8_t* m_text = nullptr;
    int32_t m_length = 0;
    int32_t m_base = 0; // the window holds the starts m_base..m_end-1
    int32_t m_end = 0;
    uint64_t m_bits[kWords] {};
};

} // namespace quillbox

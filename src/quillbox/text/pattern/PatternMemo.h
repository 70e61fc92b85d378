// PatternMemo: which closures have already failed at which positions.
//
// One row of bits per star or plus closure of the pattern, one bit per
// subject position (0..length). Bit p of row i says: "closure i entered at
// position p cannot lead to a match". That fact does not depend on where the
// attempt began, so one memo serves every attempt of a search (and every
// search over the same subject, unless the pattern has an inner begin
// anchor). Only failures are recorded: a success ends the search.
//
// Within one run of characters that the closure's node matches (positions r..e,
// the node failing at e), the failed entry positions always form a suffix
// [t, e] of the run: entering later in a run offers a subset of the same
// candidate positions. The memo keeps that invariant, which lets a closure skip
// every candidate already known to fail in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillbox {

class PatternMemo {
public:
    bool active() const { return !m_bits.empty(); }
    // Allocates zeroed rows for closures x (length + 1) positions.
    void activate(int closures, int32_t length);
    void clear();

    bool failed(int row, int32_t position) const
    {
        const uint64_t* r = row_bits(row);
        return (r[position >> 6] >> (position & 63)) & 1u;
    }
    // The first failed position in (from, to], or to + 1 when there is none.
    int32_t first_failed_after(int row, int32_t from, int32_t to) const;
    // Records that entry at every position from..to fails; stops early at a
    // position already recorded (the rest of the run is then recorded too).
    void mark_failed(int row, int32_t from, int32_t to);

private:
    uint64_t* row_bits(int row) { return m_bits.data() + size_t(row) * size_t(m_words); }
    const uint64_t* row_bits(int row) const { return m_bits.data() + size_t(row) * size_t(m_words); }

    std::vector<uint64_t> m_bits;
    int32_t m_words = 0; // per row
};

} // namespace quillbox

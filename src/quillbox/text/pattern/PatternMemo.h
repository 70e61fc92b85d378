// PatternMemo: which (step, position) pairs of a program can still lead to a
// match over one subject, worked out for every position at once.
//
// live(i, p) says: "a walk that reaches step i at position p succeeds". The
// matcher's walk is deterministic apart from star and plus closures (an
// optional takes its node when it matches and never gives it back, tag marks
// never fail), so the table is one backward pass over the steps:
//   literal, any, class   live(i, p) = node matches p and live(i+1, p+1)
//   optional              node matches p ? live(i+1, p+1) : live(i+1, p)
//   star                  live(i+1, p) or (node matches p and live(i, p+1))
//   plus                  node matches p and star-part(i, p+1)
//   tag mark              live(i+1, p)
//   end anchor            p at the end or before a line feed, and live(i+1, p)
//   begin anchor          p is the search start, and live(i+1, p)
//   past the last step    live everywhere
// With it a closure picks, among its candidates, the greatest one whose
// continuation is live: the candidate its backtracking would have ended on,
// without trying the others. The first successful path, and what it
// reports, is the same with or without the table.
//
// Representation: one bit per position, position p stored at bit length - p,
// so that "one position further on" is a shift by one bit towards the low
// end and the closure of a run is a carry through an addition. Rows are kept
// for step 0 and for the step after each star or plus closure (the ones the
// walk asks about): (closures + 1) x (length + 1) bits, built in
// O(steps x length / 64) word operations plus one pass over the subject per
// distinct node. A begin anchor after the first step makes the table depend
// on the search start; a begin anchor first is left to the walk.
#pragma once

#include "quillbox/text/pattern/PatternProgram.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillbox {

class PatternMemo {
public:
    bool active() const { return m_words > 0; }
    // Builds the table for program over text[0, length) for searches that
    // start at start.
    void build(const PatternProgram& program, const uint8_t* text, int32_t length, bool case_sensitive, int32_t start);
    // The search start the table was built for.
    int32_t start() const { return m_start; }

    // Row 0 is step 0; row 1 + c the step after closure c.
    bool live(int row, int32_t position) const
    {
        int32_t b = m_length - position;
        return (row_bits(row)[b >> 6] >> (b & 63)) & 1u;
    }
    // The greatest live position in lowest..highest, or lowest - 1.
    int32_t last_live(int row, int32_t lowest, int32_t highest) const;
    // The least live position in lowest..highest, or highest + 1.
    int32_t first_live(int row, int32_t lowest, int32_t highest) const;

private:
    const uint64_t* row_bits(int row) const { return m_bits.data() + size_t(row) * size_t(m_words); }
    uint64_t* row_bits(int row) { return m_bits.data() + size_t(row) * size_t(m_words); }
    void build_matches(const PatternStep& step, const CharTable* classes, const uint8_t* text, bool case_sensitive,
                       uint64_t* out) const;

    std::vector<uint64_t> m_bits; // the kept rows, then two work rows
    int32_t m_words = 0;          // per row
    int32_t m_length = 0;
    int32_t m_start = -1;
};

} // namespace quillbox

// A sorted index of one field of a table: the records in the order of that
// field's values, so that a search for the start of a value and every
// movement from there costs O(log n) and a page costs its lines.
//
// Text fields are ordered ignoring case (ASCII letters folded to upper
// case) as a user expects of a lookup; number fields by value. Equal keys
// keep the table's order. The keys are kept end to end in one buffer in
// record order (text folded; numbers as 8 bytes that sort as the value),
// with an offset per record and the sorted order as record numbers.
#pragma once

#include "host/TableSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class TableIndex {
public:
    // Reads the field of every record of the source once. A record that
    // cannot be read sorts as an empty value.
    TableIndex(TableSource& source, size_t field);

    uint32_t size() const { return static_cast<uint32_t>(m_order.size()); }
    FieldKind kind() const { return m_kind; }
    // The record (stored order) at a position of the sorted order.
    uint32_t record_at(uint32_t position) const { return m_order[position]; }

    // The first position whose key is not less than value's: the first
    // record that begins with value or follows it; size() when none does.
    uint32_t lower_bound(const std::string& value) const;
    // The end of the run of positions from lower_bound(value) that match
    // value: whose text begins with it (ignoring case), or whose number
    // equals it.
    uint32_t match_end(const std::string& value) const;
    bool matches(uint32_t position, const std::string& value) const;

    // The bytes the index holds.
    size_t memory_bytes() const;

private:
    std::string key_of(const std::string& value) const;
    // The key of the record at a sorted position, as a view into m_keys.
    std::string_view key_at(uint32_t position) const;

    FieldKind m_kind;
    std::string m_keys;
    std::vector<uint64_t> m_offsets; // record r's key is m_keys[m_offsets[r], m_offsets[r + 1])
    std::vector<uint32_t> m_order;
};

} // namespace host

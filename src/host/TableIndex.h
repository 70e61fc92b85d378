// A sorted index of one field of a table: the records in the order of that
// field's values, so that a search for the start of a value and every
// movement from there costs O(log n) and a page costs its lines.
//
// Text fields are ordered ignoring case (ASCII letters folded to upper
// case) as a user expects of a lookup; number fields by value. Equal keys
// keep the table's order. The keys are kept end to end in one buffer in
// sorted order (text folded; numbers as 8 bytes that sort as the value),
// with an offset per position and the record number of each position.
//
// The three arrays are either built in memory or mapped from a cache file
// (CacheFile.h) written by an earlier build: a cached index costs no time
// to open and only the pages a search touches.
#pragma once

#include "host/CacheFile.h"
#include "host/TableSource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Progress;

class TableIndex {
public:
    // Reads the field of every record of the source once. A record that
    // cannot be read sorts as an empty value.
    TableIndex(TableSource& source, size_t field);
    // The indexes of several fields (result[i] of fields[i]) from one pass
    // over the records, each record read once.
    static std::vector<std::unique_ptr<TableIndex>> build(TableSource& source, std::span<const size_t> fields);

    // The index kept in the cache for the table of that identity: mapped
    // when the cache holds it, else built and written there (or only
    // built when identity is "" or the cache cannot be written).
    static std::unique_ptr<TableIndex> cached(TableSource& source, size_t field, const std::string& identity);
    // The field's index mapped from the cache, or null when the cache does
    // not hold it for the table of that identity.
    static std::unique_ptr<TableIndex> mapped(TableSource& source, size_t field, const std::string& identity);
    // The cache file of the field's index ("" when identity is "").
    static std::string cache_path(TableSource& source, size_t field, const std::string& identity);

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

    // The bytes the index holds in memory (a mapped index: none).
    size_t memory_bytes() const;
    bool is_mapped() const { return m_mapping != nullptr; }

    // Writes the index as the cache file at path; false when it cannot.
    bool save(const std::string& path, const std::string& identity) const;

private:
    // A field's keys in record order, end to end, as a pass gathers them.
    struct RecordKeys {
        std::string keys;
        std::vector<uint64_t> offsets {0};
    };

    TableIndex() = default;
    explicit TableIndex(FieldKind kind)
        : m_kind(kind)
    {
    }
    bool map(std::unique_ptr<CacheMapping> mapping, FieldKind kind);
    // Sorts the keys into this index's own arrays; the keys are freed.
    void sort(RecordKeys& keys, Progress& progress, uint64_t done, uint64_t share);

    std::string key_of(const std::string& value) const;
    // The key at a sorted position (a damaged cache file gives short keys,
    // never a read outside the mapping).
    std::string_view key_at(uint32_t position) const;

    FieldKind m_kind = FieldKind::Text;
    // Built in memory: the storage behind the views.
    std::string m_own_keys;
    std::vector<uint64_t> m_own_offsets;
    std::vector<uint32_t> m_own_order;
    // Mapped from a cache file.
    std::unique_ptr<CacheMapping> m_mapping;

    std::string_view m_keys;
    std::span<const uint64_t> m_offsets; // position p's key is m_keys[m_offsets[p], m_offsets[p + 1])
    std::span<const uint32_t> m_order;
};

} // namespace host

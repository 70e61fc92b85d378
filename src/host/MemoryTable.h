// A table held in memory, every field's text kept here (tables built by
// tests and copies), so a record costs the same to reach wherever it
// stands in the table.
//
// The texts sit end to end in one buffer with one offset per field, which
// keeps a large table to little more than its characters.
#pragma once

#include "host/TableSource.h"

namespace host {

class MemoryTable : public TableSource {
public:
    explicit MemoryTable(std::vector<TableField> fields);

    // Appends a record; missing values are empty, extra ones are dropped.
    void add_record(const std::vector<std::string>& values);

    const std::vector<TableField>& fields() const override { return m_fields; }
    uint32_t record_count() const override { return m_records; }
    bool read_record(uint32_t record, std::vector<std::string>& values) override;
    bool read_field(uint32_t record, size_t field, std::string& value) override;

    // A field of Text kind whose every value reads as a number becomes a
    // Number field (for sources that do not type their fields).
    void type_numeric_fields();

    // The file the table was read from, for the cache of its indexes.
    void set_identity(std::string identity) { m_identity = std::move(identity); }
    std::string identity() const override { return m_identity; }

private:
    std::vector<TableField> m_fields;
    uint32_t m_records = 0;
    std::string m_text;
    std::vector<uint64_t> m_offsets {0}; // field k of record r starts at m_offsets[r * fields + k]
    std::string m_identity;
};

// Whether a text is a decimal number (sign, digits, one point, digits).
bool is_number_text(const std::string& text);

} // namespace host

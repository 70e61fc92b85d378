#include "host/MemoryTable.h"

#include <cctype>

namespace host {

MemoryTable::MemoryTable(std::vector<TableField> fields)
    : m_fields(std::move(fields))
{
}

void MemoryTable::add_record(const std::vector<std::string>& values)
{
    for (size_t k = 0; k < m_fields.size(); ++k) {
        if (k < values.size())
            m_text += values[k];
        m_offsets.push_back(m_text.size());
    }
    ++m_records;
}

bool MemoryTable::read_field(uint32_t record, size_t field, std::string& value)
{
    if (record >= m_records || field >= m_fields.size())
        return false;
    const size_t slot = static_cast<size_t>(record) * m_fields.size() + field;
    value.assign(m_text, m_offsets[slot], m_offsets[slot + 1] - m_offsets[slot]);
    return true;
}

bool MemoryTable::read_record(uint32_t record, std::vector<std::string>& values)
{
    if (record >= m_records)
        return false;
    values.resize(m_fields.size());
    for (size_t k = 0; k < m_fields.size(); ++k)
        read_field(record, k, values[k]);
    return true;
}

void MemoryTable::type_numeric_fields()
{
    std::string value;
    for (size_t k = 0; k < m_fields.size(); ++k) {
        bool numeric = m_records > 0;
        for (uint32_t r = 0; numeric && r < m_records; ++r)
            numeric = read_field(r, k, value) && is_number_text(value);
        if (numeric)
            m_fields[k].kind = FieldKind::Number;
    }
}

bool is_number_text(const std::string& text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

} // namespace host

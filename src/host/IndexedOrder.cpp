#include "host/IndexedOrder.h"

#include <algorithm>

namespace host {

IndexedOrder::IndexedOrder(TableSource& source, std::unique_ptr<TableIndex> index)
    : m_source(source)
    , m_index(std::move(index))
{
}

// In the stored order nothing is sorted: every search finds the first
// record, and every record matches.
uint32_t IndexedOrder::lower_bound(const std::string& value)
{
    return m_index ? m_index->lower_bound(value) : 0;
}

uint32_t IndexedOrder::match_end(const std::string& value)
{
    return m_index ? m_index->match_end(value) : size();
}

bool IndexedOrder::read(uint32_t first, uint32_t count, std::vector<std::vector<std::string>>& records)
{
    const uint32_t end = first < size() ? first + std::min(count, size() - first) : first;
    records.resize(end - first);
    for (uint32_t position = first; position < end; ++position) {
        const uint32_t record = m_index ? m_index->record_at(position) : position;
        if (!m_source.read_record(record, records[position - first]))
            records[position - first].assign(m_source.fields().size(), std::string());
    }
    return true;
}

} // namespace host

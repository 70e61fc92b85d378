#include "host/TableSource.h"

#include "host/IndexedOrder.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

bool same_ignoring_case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

TableSource::TableSource() = default;
TableSource::~TableSource() = default;

bool TableSource::read_fields(uint32_t record, std::span<const size_t> fields, std::vector<std::string>& values)
{
    values.resize(fields.size());
    for (size_t i = 0; i < fields.size(); ++i)
        if (!read_field(record, fields[i], values[i]))
            return false;
    return true;
}

bool TableSource::read_field(uint32_t record, size_t field, std::string& value)
{
    std::vector<std::string> values;
    if (!read_record(record, values) || field >= values.size())
        return false;
    value = std::move(values[field]);
    return true;
}

int TableSource::find_field(const std::string& name) const
{
    for (size_t i = 0; i < fields().size(); ++i)
        if (same_ignoring_case(fields()[i].name, name))
            return static_cast<int>(i);
    return -1;
}

std::unique_ptr<TableOrder> TableSource::make_order(int field)
{
    if (field < 0 || static_cast<size_t>(field) >= fields().size())
        return std::make_unique<IndexedOrder>(*this, nullptr);
    const auto prepared = m_prepared.find(static_cast<size_t>(field));
    if (prepared != m_prepared.end()) {
        auto index = std::move(prepared->second);
        m_prepared.erase(prepared);
        return std::make_unique<IndexedOrder>(*this, std::move(index));
    }
    return std::make_unique<IndexedOrder>(*this, TableIndex::cached(*this, static_cast<size_t>(field), identity()));
}

// An index the cache holds is mapped here once and kept for make_order.
void TableSource::prepare_orders(const std::vector<int>& fields)
{
    if (identity().empty())
        return; // nothing is kept: each order builds its own index
    std::vector<size_t> missing;
    for (int field : fields) {
        const auto index = static_cast<size_t>(field);
        if (field < 0 || index >= this->fields().size() || m_prepared.count(index)
            || std::find(missing.begin(), missing.end(), index) != missing.end())
            continue;
        if (auto cached = TableIndex::mapped(*this, index, identity()))
            m_prepared[index] = std::move(cached);
        else
            missing.push_back(index);
    }
    if (missing.empty())
        return;
    std::vector<std::unique_ptr<TableIndex>> built = TableIndex::build(*this, missing);
    for (size_t i = 0; i < missing.size(); ++i)
        if (!built[i]->save(TableIndex::cache_path(*this, missing[i], identity()), identity()))
            m_prepared[missing[i]] = std::move(built[i]); // a cache that cannot be written only costs the next start
}

} // namespace host

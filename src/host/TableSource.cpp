#include "host/TableSource.h"

#include "host/IndexedOrder.h"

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
    return std::make_unique<IndexedOrder>(*this, TableIndex::cached(*this, static_cast<size_t>(field), identity()));
}

} // namespace host

#include "host/TableSource.h"

#include "host/IndexedOrder.h"

#include <cctype>
#include <cstring>
#include <fstream>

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

bool ends_with_ignoring_case(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && same_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

bool is_sqlite_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char magic[16] = {};
    in.read(magic, sizeof magic);
    return in && std::memcmp(magic, "SQLite format 3", 16) == 0;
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

std::unique_ptr<TableSource> open_table(const std::string& path, std::string& error, const TableOptions& options)
{
    if (is_postgresql_target(path))
        return open_postgresql_table(path, error, options);
    const size_t hash = path.rfind('#');
    if (hash != std::string::npos && is_sqlite_file(path.substr(0, hash)))
        return open_sqlite_table(path.substr(0, hash), path.substr(hash + 1), error, options);
    if (is_sqlite_file(path))
        return open_sqlite_table(path, "", error, options);
    if (ends_with_ignoring_case(path, ".csv") || ends_with_ignoring_case(path, ".txt"))
        return open_csv_table(path, error);
    return open_paradox_table(path, error);
}

} // namespace host

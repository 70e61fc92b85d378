// open_table: which source a path or target names. Only the CSV source and
// the generated table are in the program itself; the others are opened
// through the table sources' object (TableSources.h), loaded on first use.
#include "host/TableSource.h"

#include <cstring>
#include <fstream>
#include <strings.h>

namespace host {
namespace {

bool ends_with_ignoring_case(const std::string& text, const char* suffix)
{
    const size_t length = std::strlen(suffix);
    return text.size() >= length && strcasecmp(text.c_str() + text.size() - length, suffix) == 0;
}

bool is_sqlite_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char magic[16] = {};
    in.read(magic, sizeof magic);
    return in && std::memcmp(magic, "SQLite format 3", 16) == 0;
}

} // namespace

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

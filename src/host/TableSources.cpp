// The program's side of the table sources' object: opening it, checking
// what it was built for, and the functions that forward to it.
#include "host/TableSources.h"

#include "host/PostgresTarget.h"
#include "win/kernel/LayerFolder.h"

#include <dlfcn.h>

namespace host {
namespace {

constexpr const char* kSharedObject = "libquillbox-tables.so";
constexpr const char* kProblem = "cannot open table sources: ";

// Why the object's table cannot be used ("" when it can). Only the version
// and the size are read before they are known to match.
std::string mismatch(const TableSourceFunctions& table, const std::string& path)
{
    if (table.version != kTableSourcesVersion || table.size != sizeof(TableSourceFunctions))
        return path + " has interface " + std::to_string(table.version) + ", this program needs interface "
               + std::to_string(kTableSourcesVersion) + ": install the two together";
    if (!table.release || std::string(table.release) != QUILLBOX_RELEASE)
        return path + " is of release " + (table.release ? table.release : "?") + ", this program of release "
               + QUILLBOX_RELEASE + ": install the two together";
    return {};
}

const TableSourceFunctions* load(std::string& error)
{
    const std::string path = win::layer_folder() + "/" + kSharedObject;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = kProblem + std::string(dlerror());
        return nullptr;
    }
    auto entry = reinterpret_cast<TableSourcesEntry>(dlsym(handle, kTableSourcesEntry));
    const TableSourceFunctions* table = entry ? entry() : nullptr;
    if (!table) {
        error = kProblem + path + " has no " + kTableSourcesEntry;
    } else if (std::string problem = mismatch(*table, path); !problem.empty()) {
        error = kProblem + problem;
        table = nullptr;
    }
    // A refused object is closed again; a good one stays: the libraries
    // beneath it are not made to be unloaded.
    if (!table)
        dlclose(handle);
    return table;
}

} // namespace

const TableSourceFunctions* table_sources(std::string& error)
{
    static const TableSourceFunctions* loaded = nullptr;
    if (!loaded)
        loaded = load(error);
    return loaded;
}

std::unique_ptr<TableSource> open_paradox_table(const std::string& path, std::string& error)
{
    const TableSourceFunctions* sources = table_sources(error);
    return sources ? sources->open_paradox(path, error) : nullptr;
}

std::unique_ptr<TableSource> open_sqlite_table(const std::string& path, const std::string& table, std::string& error,
                                               const TableOptions& options)
{
    const TableSourceFunctions* sources = table_sources(error);
    return sources ? sources->open_sqlite(path, table, error, options) : nullptr;
}

// A target that names no table or holds a password is refused here, before
// the database client is loaded.
std::unique_ptr<TableSource> open_postgresql_table(const std::string& target, std::string& error,
                                                   const TableOptions& options)
{
    std::string connection, table;
    if (!split_postgresql_target(target, connection, table, error))
        return nullptr;
    if (refuse_postgresql_password(connection, error))
        return nullptr;
    const TableSourceFunctions* sources = table_sources(error);
    return sources ? sources->open_postgresql(target, error, options) : nullptr;
}

bool write_sample_paradox(const std::string& path, uint32_t records, uint32_t seed, std::string& error)
{
    const TableSourceFunctions* sources = table_sources(error);
    return sources && sources->write_paradox_sample(path, records, seed, error);
}

bool write_sqlite_table(TableSource& source, const std::string& path, const std::string& table, std::string& error)
{
    const TableSourceFunctions* sources = table_sources(error);
    return sources && sources->write_sqlite(source, path, table, error);
}

bool write_postgresql_table(TableSource& source, const std::string& target, const std::string& table,
                            std::string& error, const std::string& key)
{
    if (refuse_postgresql_password(target, error))
        return false;
    const TableSourceFunctions* sources = table_sources(error);
    return sources && sources->write_postgresql(source, target, table, error, key);
}

} // namespace host

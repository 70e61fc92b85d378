// SQLite tables: the named table (or the database's first table) read
// whole, in rowid order, into a MemoryTable. Columns declared INTEGER,
// REAL, NUMERIC or the like sort as numbers.
#include "host/MemoryTable.h"

#include <sqlite3.h>

#include <cctype>

namespace host {
namespace {

struct Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

bool prepare(sqlite3* database, const std::string& sql, Statement& statement, std::string& error)
{
    if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement.handle, nullptr) == SQLITE_OK)
        return true;
    error = sqlite3_errmsg(database);
    return false;
}

std::string quoted_name(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

bool is_numeric_type(const char* declared)
{
    std::string type;
    for (const char* c = declared ? declared : ""; *c; ++c)
        type += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    for (const char* word : {"INT", "REAL", "FLOA", "DOUB", "NUM", "DEC"})
        if (type.find(word) != std::string::npos)
            return true;
    return false;
}

bool first_table(sqlite3* database, std::string& table, std::string& error)
{
    Statement statement;
    if (!prepare(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid LIMIT 1",
                 statement, error))
        return false;
    if (sqlite3_step(statement.handle) != SQLITE_ROW) {
        error = "the database has no table";
        return false;
    }
    table = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, 0));
    return true;
}

} // namespace

std::unique_ptr<TableSource> open_sqlite_table(const std::string& path, const std::string& table_name,
                                               std::string& error)
{
    Database database;
    std::string table = table_name;
    if (sqlite3_open_v2(path.c_str(), &database.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK
        || (table.empty() && !first_table(database.handle, table, error))) {
        error = path + ": " + (error.empty() ? std::string(sqlite3_errmsg(database.handle)) : error);
        return nullptr;
    }
    Statement rows;
    if (!prepare(database.handle, "SELECT * FROM " + quoted_name(table) + " ORDER BY rowid", rows, error)) {
        error = path + ": " + error;
        return nullptr;
    }
    const int columns = sqlite3_column_count(rows.handle);
    std::vector<TableField> fields;
    for (int i = 0; i < columns; ++i)
        fields.push_back({sqlite3_column_name(rows.handle, i),
                          is_numeric_type(sqlite3_column_decltype(rows.handle, i)) ? FieldKind::Number : FieldKind::Text});
    auto memory = std::make_unique<MemoryTable>(std::move(fields));
    std::vector<std::string> values(static_cast<size_t>(columns));
    int step = 0;
    while ((step = sqlite3_step(rows.handle)) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows.handle, i));
            values[static_cast<size_t>(i)] = text ? text : "";
        }
        memory->add_record(values);
    }
    if (step != SQLITE_DONE) {
        error = path + ": " + sqlite3_errmsg(database.handle);
        return nullptr;
    }
    return memory;
}

} // namespace host

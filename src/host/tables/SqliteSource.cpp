// SQLite tables through the engine: the named table (or the database's
// first table), opened read-only unless an index is to be created. Each
// statement is prepared once. Columns declared INTEGER, REAL, NUMERIC or
// the like sort as numbers; records of equal keys keep their rowid order.
#include "host/CacheFile.h"
#include "host/SqlSource.h"
#include "host/TableCopy.h"
#include "host/TableText.h"
#include "win/kernel/CodePage1252.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace host {
namespace {

struct Database {
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

class SqliteEngine : public SqlEngine {
public:
    SqliteEngine(sqlite3* database, std::string path)
        : m_database(database)
        , m_path(std::move(path))
    {
    }
    ~SqliteEngine() override
    {
        for (auto& [sql, statement] : m_statements)
            sqlite3_finalize(statement);
        sqlite3_close(m_database);
    }

    bool query(const std::string& sql, const std::vector<SqlParam>& params, SqlRows& rows, Patience) override
    {
        rows.clear();
        sqlite3_stmt* statement = prepared(sql);
        if (!statement)
            return false;
        for (size_t i = 0; i < params.size(); ++i)
            bind(statement, static_cast<int>(i + 1), params[i]);
        int step = 0;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            auto& row = rows.emplace_back(static_cast<size_t>(sqlite3_column_count(statement)));
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                row[static_cast<size_t>(c)] = column_text(statement, c);
        }
        const bool done = step == SQLITE_DONE;
        if (!done)
            m_error = m_path + ": " + sqlite3_errmsg(m_database);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return done;
    }

    std::string error() const override { return m_error; }
    std::string placeholder(int n, SqlParam::Kind) const override { return "?" + std::to_string(n); }
    std::string order_key(const std::string& column, FieldKind kind) const override
    {
        return kind == FieldKind::Number ? "coalesce(" + column + ", 0)" : "coalesce(upper(" + column + "), '')";
    }
    std::string tie_column() const override { return "rowid"; }
    std::string some_tie() const override { return "0"; }

    bool uses_index(const std::string& sql, const std::vector<SqlParam>& params) override
    {
        SqlRows plan;
        if (!query("EXPLAIN QUERY PLAN " + sql, params, plan, Patience::Request))
            return false;
        bool indexed = false;
        for (const auto& row : plan)
            for (const std::string& detail : row) {
                if (detail.find("TEMP B-TREE") != std::string::npos)
                    return false;
                indexed = indexed || detail.find("INDEX") != std::string::npos || detail.find("PRIMARY KEY") != std::string::npos;
            }
        return indexed;
    }

    std::string index_statement(const std::string& table, const std::string& column, FieldKind kind) const override
    {
        return "CREATE INDEX " + quote_name(table + "_" + column + "_lookup") + " ON " + quote_name(table) + " ("
            + order_key(quote_name(column), kind) + ")";
    }

    bool execute(const std::string& sql) override
    {
        char* message = nullptr;
        if (sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
            return true;
        m_error = message ? message : sqlite3_errmsg(m_database);
        sqlite3_free(message);
        return false;
    }

    // The file and its write-ahead log: either changes when rows do.
    std::string identity(const std::string& table) override
    {
        const std::string file = file_identity(m_path);
        const std::string log = file_identity(m_path + "-wal");
        return "sqlite " + file.substr(0, file.find('\n')) + " " + table + file.substr(std::min(file.find('\n'), file.size()))
            + "\n" + log;
    }

    // The whole database's: its tables and their indexes are what a
    // request reads through.
    uint64_t storage_bytes(const std::string&) override
    {
        SqlRows pages, size;
        if (!query("PRAGMA page_count", {}, pages, Patience::Request) || !query("PRAGMA page_size", {}, size, Patience::Request)
            || pages.empty() || size.empty())
            return 0;
        return std::strtoull(pages[0][0].c_str(), nullptr, 10) * std::strtoull(size[0][0].c_str(), nullptr, 10);
    }

    // Read-only, with SQLite's default cache and no memory map: the work
    // it does walks the indexes once, from end to end, and a map would
    // make every page it passes part of the process's memory.
    std::unique_ptr<SqlEngine> open_another() override
    {
        sqlite3* handle = nullptr;
        if (sqlite3_open_v2(m_path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(handle);
            return nullptr;
        }
        return std::make_unique<SqliteEngine>(handle, m_path);
    }

    void interrupt() override { sqlite3_interrupt(m_database); }

private:
    sqlite3_stmt* prepared(const std::string& sql)
    {
        auto& statement = m_statements[sql];
        if (!statement && sqlite3_prepare_v2(m_database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            m_error = m_path + ": " + sqlite3_errmsg(m_database);
            sqlite3_finalize(statement);
            statement = nullptr;
            m_statements.erase(sql);
        }
        return statement;
    }

    // A column's value as text; real numbers as the other sources write
    // them ("1e+20", where SQLite would write "1.0e+20").
    static std::string column_text(sqlite3_stmt* statement, int column)
    {
        if (sqlite3_column_type(statement, column) == SQLITE_FLOAT) {
            char text[40];
            std::snprintf(text, sizeof text, "%.15g", sqlite3_column_double(statement, column));
            return text;
        }
        // SQLite keeps text in UTF-8; the host and the dialog work in code page 1252.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return ansi_from_table_text(
            std::string_view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column))));
    }

    static void bind(sqlite3_stmt* statement, int n, const SqlParam& param)
    {
        switch (param.kind) {
        case SqlParam::Kind::Text: {
            const std::string utf8 = win::utf8_from_ansi(param.text);
            sqlite3_bind_text(statement, n, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case SqlParam::Kind::Number:
            // An empty number is none (NULL). A number column keeps a whole
            // value as an integer.
            if (param.text.empty())
                sqlite3_bind_null(statement, n);
            else
                sqlite3_bind_double(statement, n, std::strtod(param.text.c_str(), nullptr));
            break;
        case SqlParam::Kind::Integer:
        case SqlParam::Kind::Tie: sqlite3_bind_int64(statement, n, std::strtoll(param.text.c_str(), nullptr, 10)); break;
        }
    }

    sqlite3* m_database;
    std::string m_path;
    std::map<std::string, sqlite3_stmt*> m_statements;
    std::string m_error;
};

bool first_table(SqlEngine& engine, std::string& table, std::string& error)
{
    SqlRows rows;
    if (!engine.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid LIMIT 1",
                      {}, rows)) {
        error = engine.error().substr(engine.error().find(": ") + 2);
        return false;
    }
    if (rows.empty() || rows[0].empty()) {
        error = "the database has no table";
        return false;
    }
    table = rows[0][0];
    return true;
}

// The table's columns, from a statement that reads none of its rows.
bool table_fields(sqlite3* database, const std::string& table, std::vector<TableField>& fields, std::string& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, ("SELECT * FROM " + quote_name(table) + " LIMIT 0").c_str(), -1, &statement,
                           nullptr)
        != SQLITE_OK) {
        error = sqlite3_errmsg(database);
        sqlite3_finalize(statement);
        return false;
    }
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const char* declared = sqlite3_column_decltype(statement, i);
        fields.push_back({sqlite3_column_name(statement, i),
                          is_numeric_declaration(declared ? declared : "") ? FieldKind::Number : FieldKind::Text});
    }
    sqlite3_finalize(statement);
    return true;
}

std::string create_statement(const std::string& table, const std::vector<TableField>& fields)
{
    std::string columns;
    for (const TableField& field : fields)
        columns += (columns.empty() ? "" : ", ") + quote_name(field.name)
            + (field.kind == FieldKind::Number ? " NUMERIC" : " TEXT");
    return "CREATE TABLE " + quote_name(table) + " (" + columns + ")";
}

// Every record in one transaction, each value bound.
bool insert_records(SqliteEngine& engine, TableSource& source, const std::string& table, std::string& error)
{
    std::string places;
    for (size_t i = 0; i < source.fields().size(); ++i)
        places += (i ? ", ?" : "?") + std::to_string(i + 1);
    const std::string insert = "INSERT INTO " + quote_name(table) + " VALUES (" + places + ")";
    std::vector<std::string> values;
    std::vector<SqlParam> params;
    SqlRows none;
    for (uint32_t r = 0; r < source.record_count(); ++r) {
        if (!source.read_record(r, values)) {
            error = "record " + std::to_string(r + 1) + " cannot be read";
            return false;
        }
        params.clear();
        for (size_t i = 0; i < values.size(); ++i)
            params.push_back({source.fields()[i].kind == FieldKind::Number ? SqlParam::Kind::Number : SqlParam::Kind::Text,
                              std::move(values[i])});
        if (!engine.query(insert, params, none, Patience::LongWork)) {
            error = engine.error();
            return false;
        }
    }
    return true;
}

} // namespace

bool write_sqlite_table(TableSource& source, const std::string& path, const std::string& table, std::string& error)
{
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = path + ": " + sqlite3_errmsg(handle);
        sqlite3_close(handle);
        return false;
    }
    SqliteEngine engine(handle, path);
    if (!engine.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN")
        || !engine.execute("DROP TABLE IF EXISTS " + quote_name(table))
        || !engine.execute(create_statement(table, source.fields())) || !insert_records(engine, source, table, error)) {
        if (error.empty())
            error = engine.error();
        error = path + ": " + error;
        return false;
    }
    for (const TableField& field : source.fields())
        if (!engine.execute(engine.index_statement(table, field.name, field.kind))) {
            error = path + ": " + engine.error();
            return false;
        }
    if (!engine.execute("COMMIT; PRAGMA journal_mode = DELETE")) {
        error = path + ": " + engine.error();
        return false;
    }
    return true;
}

std::unique_ptr<TableSource> open_sqlite_table(const std::string& path, const std::string& table_name,
                                               std::string& error, const TableOptions& options)
{
    Database database;
    const int mode = options.create_index ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(path.c_str(), &database.handle, mode, nullptr) != SQLITE_OK) {
        error = path + ": " + sqlite3_errmsg(database.handle);
        return nullptr;
    }
    sqlite3* handle = database.handle;
    database.handle = nullptr;
    auto engine = std::make_unique<SqliteEngine>(handle, path);
    // The inner pages of a large table's B-trees (some 8 MB at 10,000,000
    // records) stay in the cache, so that a record costs a read of its leaf
    // only; the default 2 MB would read most of its path from the file.
    engine->execute("PRAGMA cache_size = -16384");
    engine->execute("PRAGMA mmap_size = 4294967296");
    std::string table = table_name;
    std::vector<TableField> fields;
    if ((table.empty() && !first_table(*engine, table, error)) || !table_fields(handle, table, fields, error)) {
        error = path + ": " + error;
        return nullptr;
    }
    return std::make_unique<SqlSource>(std::move(engine), table, std::move(fields), options);
}

} // namespace host

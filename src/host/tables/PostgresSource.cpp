// PostgreSQL tables through libpq, with the same queries as SQLite's, on
// the targets of PostgresTarget.h: "table" is taken out before libpq reads
// the rest. A password never comes from the target (which is a command-line
// argument): libpq reads it from PGPASSWORD or ~/.pgpass itself; a target
// holding one is refused.
//
// Texts travel in the client encoding WIN1252, the host's. Every statement
// is prepared once and run asynchronously with a deadline: a server that
// does not answer a request within 5 s, or a closed connection, makes the
// engine lost, and the lookup ends with a message instead of waiting.
#include "host/PostgresTarget.h"
#include "host/SqlSource.h"
#include "host/TableCopy.h"

#include <libpq-fe.h>

#include <chrono>
#include <cctype>
#include <cstdio>
#include <map>
#include <poll.h>

namespace host {
namespace {

constexpr int kRequestSeconds = 5;
constexpr int kLongWorkSeconds = 600;

using Clock = std::chrono::steady_clock;

bool is_numeric_type(Oid type)
{
    switch (type) {
    case 20:   // int8
    case 21:   // int2
    case 23:   // int4
    case 700:  // float4
    case 701:  // float8
    case 790:  // money
    case 1700: // numeric
        return true;
    default: return false;
    }
}

// The type a key column's values are bound as, to compare with it where
// its index can; null for a type the tie cannot be.
const char* bindable_type(Oid type)
{
    switch (type) {
    case 20: return "int8";
    case 21: return "int2";
    case 23: return "int4";
    case 700: return "float4";
    case 701: return "float8";
    case 1700: return "numeric";
    case 25: return "text";
    case 1043: return "varchar";
    default: return nullptr;
    }
}

// The column that orders the records of equal keys, the type its values
// are bound as, and one of its values.
struct Tie {
    std::string column;
    std::string cast;
    std::string some;
};
const Tie kStoragePlace {"ctid", "tid", "(0,0)"};

PGconn* connect(const std::string& target, std::string& error);

class PostgresEngine : public SqlEngine {
public:
    // target: what the connection was made from, to make another.
    PostgresEngine(PGconn* connection, std::string target)
        : m_connection(connection)
        , m_target(std::move(target))
        , m_cancel(PQgetCancel(connection))
    {
    }
    ~PostgresEngine() override
    {
        PQfreeCancel(m_cancel);
        PQfinish(m_connection);
    }

    bool query(const std::string& sql, const std::vector<SqlParam>& params, SqlRows& rows, Patience patience) override
    {
        rows.clear();
        if (m_lost)
            return false;
        const std::string& name = prepared(sql, patience);
        if (name.empty())
            return false;
        std::vector<const char*> values;
        for (const SqlParam& param : params)
            values.push_back(param.text.c_str());
        if (!PQsendQueryPrepared(m_connection, name.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                 nullptr, 0))
            return lose(PQerrorMessage(m_connection));
        PGresult* result = wait_for_result(patience);
        if (!result)
            return false;
        const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK || PQresultStatus(result) == PGRES_COMMAND_OK;
        if (ok)
            for (int r = 0; r < PQntuples(result); ++r) {
                auto& row = rows.emplace_back(static_cast<size_t>(PQnfields(result)));
                for (int c = 0; c < PQnfields(result); ++c)
                    row[static_cast<size_t>(c)].assign(PQgetvalue(result, r, c), static_cast<size_t>(PQgetlength(result, r, c)));
            }
        else
            m_error = message_of(result);
        PQclear(result);
        return ok;
    }

    std::string error() const override { return m_error; }
    bool lost() const override { return m_lost; }

    std::string placeholder(int n, SqlParam::Kind kind) const override
    {
        static const char* const kCasts[] = {"::text", "::float8", "::int8"};
        if (kind == SqlParam::Kind::Tie)
            return "$" + std::to_string(n) + "::" + m_tie.cast;
        return "$" + std::to_string(n) + kCasts[static_cast<int>(kind)];
    }
    // The collation "C" compares the folded texts as bytes, as the other
    // sources do, whatever the database's locale.
    std::string order_key(const std::string& column, FieldKind kind) const override
    {
        if (kind == FieldKind::Number)
            return "coalesce((" + column + ")::float8, 0)";
        return "coalesce(upper((" + column + ")::text COLLATE \"C\"), '')";
    }
    std::string tie_column() const override { return m_tie.column; }
    bool numbers_rows_at_once() const override { return true; }
    // An index on an expression never answers a query alone (the server
    // cannot see that the row's column is needed only inside it), so each
    // row counted or skipped reads its record: a dense ladder keeps them few.
    uint32_t rung_spacing() const override { return 64; }
    std::string some_tie() const override { return m_tie.some; }

    // With a key column as the tie an index on (order, key) answers the
    // whole order; one that needs a sort for the records of a key does not
    // serve it. Without one (the tie is the storage place, which no index
    // holds) the index of the order is the most there is.
    bool uses_index(const std::string& sql, const std::vector<SqlParam>& params) override
    {
        SqlRows plan;
        if (!query("EXPLAIN " + sql, params, plan, Patience::Request))
            return false;
        bool index = false, sort = false;
        for (const auto& row : plan)
            for (const std::string& line : row) {
                index = index || line.find("Index Scan") != std::string::npos || line.find("Index Only Scan") != std::string::npos;
                sort = sort || line.find("Sort") != std::string::npos;
            }
        return index && (m_tie.column == kStoragePlace.column || !sort);
    }

    // The column itself goes along (INCLUDE): the server answers from an
    // index on an expression alone only when the index holds the columns
    // the expression is made of, and then counting or skipping a row, and
    // the ladder's walk, read the index without the table's rows.
    std::string index_statement(const std::string& table, const std::string& column, FieldKind kind) const override
    {
        const std::string tie = m_tie.column == kStoragePlace.column ? "" : ", " + m_tie.column;
        const std::string included = quote_name(column) == m_tie.column ? "" : " INCLUDE (" + quote_name(column) + ")";
        return "CREATE INDEX " + quote_name(table + "_" + column + "_lookup") + " ON " + quote_name(table) + " (("
            + order_key(quote_name(column), kind) + ")" + tie + ")" + included;
    }

    std::string tie_advice(const std::string& table) const override
    {
        if (m_tie.column != kStoragePlace.column)
            return {};
        return "the server still sorts the records that share a key on each page: " + quote_name(table)
            + " has no primary key (nor a unique index on one NOT NULL column); with one, an index on the order and "
              "then that column is what makes it fast";
    }

    // Takes the table's primary key, else a unique index of one NOT NULL
    // column, as the tie of its orders, when its type can be bound.
    bool use_unique_key(const std::string& table)
    {
        SqlRows rows;
        if (!query("SELECT a.attname::text, a.atttypid::int8::text FROM pg_index i"
                   " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = i.indkey[0]"
                   " WHERE i.indrelid = $1::text::regclass AND i.indnkeyatts = 1 AND i.indisunique AND i.indisvalid"
                   " AND i.indpred IS NULL AND i.indexprs IS NULL AND a.attnotnull"
                   " ORDER BY i.indisprimary DESC, i.indexrelid",
                   {{SqlParam::Kind::Text, quote_name(table)}}, rows, Patience::Request))
            return false;
        for (const auto& row : rows) {
            const char* cast = bindable_type(static_cast<Oid>(std::strtoul(row[1].c_str(), nullptr, 10)));
            if (cast) {
                m_tie = {quote_name(row[0]), cast, std::string(cast) == "text" || std::string(cast) == "varchar" ? "" : "0"};
                return true;
            }
        }
        return true;
    }

    bool execute(const std::string& sql) override
    {
        SqlRows rows;
        return query(sql, std::vector<SqlParam>(), rows, Patience::LongWork);
    }

    // The server, database and table; then the table's storage file and
    // its size, which change when rows are added or it is rewritten. (The
    // order checks its first record and its tail too.)
    std::string identity(const std::string& table) override
    {
        SqlRows rows;
        const std::string head = std::string("postgresql ") + PQhost(m_connection) + " " + PQport(m_connection) + " "
            + PQdb(m_connection) + " " + table;
        if (!query("SELECT c.relfilenode::text, pg_relation_size(c.oid)::text FROM pg_class c"
                   " WHERE c.oid = $1::text::regclass",
                   {{SqlParam::Kind::Text, quote_name(table)}}, rows, Patience::Request)
            || rows.empty())
            return {};
        std::string stamp = "\n" + m_tie.column;
        for (const std::string& value : rows[0])
            stamp += "\n" + value;
        return head + stamp;
    }

    uint64_t storage_bytes(const std::string& table) override
    {
        SqlRows rows;
        if (!query("SELECT pg_relation_size($1::text::regclass)::text", {{SqlParam::Kind::Text, quote_name(table)}}, rows,
                   Patience::Request)
            || rows.empty())
            return 0;
        return std::strtoull(rows[0][0].c_str(), nullptr, 10);
    }

    std::unique_ptr<SqlEngine> open_another() override
    {
        std::string error;
        PGconn* handle = connect(m_target, error);
        if (!handle)
            return nullptr;
        auto another = std::make_unique<PostgresEngine>(handle, m_target);
        another->m_tie = m_tie;
        return another;
    }

    // The cancel request was made with the connection, in its thread:
    // sending it is safe from any other.
    void interrupt() override
    {
        char message[256];
        if (m_cancel)
            PQcancel(m_cancel, message, sizeof message);
    }

    // Runs a statement without parameters and without preparing it.
    bool run(const std::string& sql)
    {
        PGresult* result = PQexec(m_connection, sql.c_str());
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
        if (!ok)
            m_error = message_of(result);
        PQclear(result);
        return ok;
    }

    // Copies the records in COPY's text form (a NULL for an empty number).
    bool copy_records(TableSource& source, const std::string& table)
    {
        if (!run_copy_start("COPY " + quote_name(table) + " FROM STDIN"))
            return false;
        std::vector<std::string> values;
        std::string chunk;
        for (uint32_t r = 0; r < source.record_count(); ++r) {
            if (!source.read_record(r, values)) {
                PQputCopyEnd(m_connection, "a record cannot be read");
                m_error = "record " + std::to_string(r + 1) + " cannot be read";
                return false;
            }
            for (size_t i = 0; i < values.size(); ++i) {
                chunk += i ? "\t" : "";
                if (values[i].empty() && source.fields()[i].kind == FieldKind::Number)
                    chunk += "\\N";
                else
                    append_copy_text(chunk, values[i]);
            }
            chunk += '\n';
            if (chunk.size() > (1u << 20) && !put_copy(chunk))
                return false;
        }
        if (!put_copy(chunk) || PQputCopyEnd(m_connection, nullptr) != 1)
            return false;
        PGresult* result = PQgetResult(m_connection);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            m_error = message_of(result);
        PQclear(result);
        while (PGresult* more = PQgetResult(m_connection))
            PQclear(more);
        return ok;
    }

    // The table's columns, from a statement that reads none of its rows.
    bool table_fields(const std::string& table, std::vector<TableField>& fields)
    {
        PGresult* result = PQexec(m_connection, ("SELECT * FROM " + quote_name(table) + " LIMIT 0").c_str());
        const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
        if (!ok)
            m_error = message_of(result);
        for (int c = 0; ok && c < PQnfields(result); ++c)
            fields.push_back({PQfname(result, c), is_numeric_type(PQftype(result, c)) ? FieldKind::Number : FieldKind::Text});
        PQclear(result);
        return ok;
    }

private:
    bool run_copy_start(const std::string& sql)
    {
        PGresult* result = PQexec(m_connection, sql.c_str());
        const bool ok = PQresultStatus(result) == PGRES_COPY_IN;
        if (!ok)
            m_error = message_of(result);
        PQclear(result);
        return ok;
    }

    bool put_copy(std::string& chunk)
    {
        const bool ok = PQputCopyData(m_connection, chunk.data(), static_cast<int>(chunk.size())) == 1;
        if (!ok)
            m_error = PQerrorMessage(m_connection);
        chunk.clear();
        return ok;
    }

    static void append_copy_text(std::string& chunk, const std::string& value)
    {
        for (char c : value) {
            switch (c) {
            case '\\': chunk += "\\\\"; break;
            case '\t': chunk += "\\t"; break;
            case '\n': chunk += "\\n"; break;
            case '\r': chunk += "\\r"; break;
            default: chunk += c;
            }
        }
    }

    std::string message_of(PGresult* result) const
    {
        std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(m_connection);
        while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
            message.pop_back();
        return message;
    }

    bool lose(const std::string& why)
    {
        m_lost = true;
        m_error = "the connection to the database server is lost: " + why;
        while (!m_error.empty() && m_error.back() == '\n')
            m_error.pop_back();
        return false;
    }

    const std::string& prepared(const std::string& sql, Patience patience)
    {
        static const std::string kNone;
        auto found = m_statements.find(sql);
        if (found != m_statements.end())
            return found->second;
        const std::string name = "q" + std::to_string(m_statements.size() + 1);
        if (!PQsendPrepare(m_connection, name.c_str(), sql.c_str(), 0, nullptr)) {
            lose(PQerrorMessage(m_connection));
            return kNone;
        }
        PGresult* result = wait_for_result(patience);
        if (!result)
            return kNone;
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        if (!ok)
            m_error = message_of(result);
        PQclear(result);
        return ok ? m_statements.emplace(sql, name).first->second : kNone;
    }

    // The statement's one result, or null (lost, or no answer in time).
    PGresult* wait_for_result(Patience patience)
    {
        const auto deadline = Clock::now() + std::chrono::seconds(patience == Patience::Request ? kRequestSeconds : kLongWorkSeconds);
        while (PQisBusy(m_connection)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd socket {PQsocket(m_connection), POLLIN, 0};
            if (left <= 0 || ::poll(&socket, 1, static_cast<int>(left)) == 0) {
                cancel();
                lose("the server did not answer in time");
                return nullptr;
            }
            if (!PQconsumeInput(m_connection)) {
                lose(PQerrorMessage(m_connection));
                return nullptr;
            }
        }
        PGresult* result = PQgetResult(m_connection);
        // Read to the end of this statement's results.
        while (PGresult* more = PQgetResult(m_connection))
            PQclear(more);
        if (!result || PQstatus(m_connection) == CONNECTION_BAD) {
            const std::string why = message_of(result);
            PQclear(result);
            lose(why);
            return nullptr;
        }
        return result;
    }

    void cancel() { interrupt(); }

    PGconn* m_connection;
    std::string m_target;
    PGcancel* m_cancel;
    std::map<std::string, std::string> m_statements; // SQL -> prepared statement name
    std::string m_error;
    bool m_lost = false;
    Tie m_tie = kStoragePlace;
};

void quiet_notices(void*, const char*)
{
}

// Connects with the host's defaults first, so that the target overrides them.
PGconn* connect(const std::string& target, std::string& error)
{
    if (refuse_postgresql_password(target, error))
        return nullptr;
    // An empty target leaves everything to libpq's environment (PGHOST...).
    const bool blank = target.find_first_not_of(" \t\n") == std::string::npos;
    // No statement reads more than a few hundred rows: compiling one (JIT,
    // which the generic plan of a prepared statement may ask for, its
    // limits unknown) would cost more than running it.
    const char* keywords[] = {"connect_timeout", "client_encoding", "application_name", "options",
                              blank ? nullptr : "dbname", nullptr};
    const char* values[] = {"5", "WIN1252", "quillbox", "-c jit=off", blank ? nullptr : target.c_str(), nullptr};
    PGconn* handle = PQconnectdbParams(keywords, values, 1);
    if (PQstatus(handle) == CONNECTION_OK) {
        PQsetNoticeProcessor(handle, quiet_notices, nullptr); // "does not exist, skipping" and the like
        return handle;
    }
    error = std::string("cannot connect to the PostgreSQL server: ") + PQerrorMessage(handle);
    while (!error.empty() && error.back() == '\n')
        error.pop_back();
    PQfinish(handle);
    return nullptr;
}

std::string create_statement(const std::string& table, const std::vector<TableField>& fields, const std::string& key)
{
    std::string columns;
    for (const TableField& field : fields)
        columns += (columns.empty() ? "" : ", ") + quote_name(field.name)
            + (field.kind == FieldKind::Number ? " double precision" : " text") + (field.name == key ? " PRIMARY KEY" : "");
    return "CREATE TABLE " + quote_name(table) + " (" + columns + ")";
}

} // namespace

bool write_postgresql_table(TableSource& source, const std::string& target, const std::string& table,
                            std::string& error, const std::string& key)
{
    PGconn* handle = connect(target, error);
    if (!handle)
        return false;
    PostgresEngine engine(handle, target);
    bool ok = engine.run("DROP TABLE IF EXISTS " + quote_name(table)) && engine.run(create_statement(table, source.fields(), key))
        && engine.copy_records(source, table) && engine.use_unique_key(table);
    for (size_t i = 0; ok && i < source.fields().size(); ++i)
        ok = engine.run(engine.index_statement(table, source.fields()[i].name, source.fields()[i].kind));
    ok = ok && engine.run("VACUUM ANALYZE " + quote_name(table));
    if (!ok)
        error = table + ": " + engine.error();
    return ok;
}

std::unique_ptr<TableSource> open_postgresql_table(const std::string& target, std::string& error,
                                                   const TableOptions& options)
{
    std::string connection, table;
    if (!split_postgresql_target(target, connection, table, error))
        return nullptr;
    PGconn* handle = connect(connection, error);
    if (!handle)
        return nullptr;
    auto engine = std::make_unique<PostgresEngine>(handle, connection);
    std::vector<TableField> fields;
    if (!engine->table_fields(table, fields) || !engine->use_unique_key(table)) {
        error = table + ": " + engine->error();
        return nullptr;
    }
    return std::make_unique<SqlSource>(std::move(engine), table, std::move(fields), options);
}

} // namespace host

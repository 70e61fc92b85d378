// A database engine as the SQL table source uses it (SQLite, PostgreSQL):
// queries with bound parameters, and what differs between the engines'
// SQL (placeholders, the expression that orders a field the lookup's way,
// the column that tells equal keys apart, how to see an index is used).
//
// Names reach SQL only through quote_name (a quoted identifier); values
// only as bound parameters, never pasted into the text.
#pragma once

#include "host/TableSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct SqlParam {
    enum class Kind { Text, Number, Integer, Tie }; // Tie: a value of the tie column
    Kind kind;
    std::string text;
};

using SqlRows = std::vector<std::vector<std::string>>;

// The widest spacing of an order's rungs (SqlOrder.h); an engine whose
// skipped rows cost more than their index entries keeps a denser ladder.
constexpr uint32_t kRungSpacing = 512;

// How long a statement may take before the server counts as lost.
enum class Patience { Request, LongWork };

class SqlEngine {
public:
    virtual ~SqlEngine() = default;

    // Runs a statement (prepared once per text), with its parameters; sets
    // rows to the result's rows as text (NULL as ""). False with error().
    virtual bool query(const std::string& sql, const std::vector<SqlParam>& params, SqlRows& rows,
                       Patience patience = Patience::Request) = 0;
    virtual std::string error() const = 0;
    // Whether the connection is gone for good (queries cannot succeed).
    virtual bool lost() const { return false; }

    // Placeholder number n (1-based) for a parameter of that kind.
    virtual std::string placeholder(int n, SqlParam::Kind kind) const = 0;
    // The expression whose order is the lookup's for a column: text folded
    // to upper case (ASCII) compared as bytes, numbers by value, NULL as
    // "" or 0.
    virtual std::string order_key(const std::string& quoted_column, FieldKind kind) const = 0;
    // The column that orders records of equal keys as they are stored, and
    // one of its values (any, for asking how a query would be answered).
    virtual std::string tie_column() const = 0;
    virtual std::string some_tie() const = 0;
    // Whether numbering the rows of an order in one statement is quick
    // (window functions over an index); else the ladder jumps.
    virtual bool numbers_rows_at_once() const { return false; }
    // How many records of an order lie between the rungs of its ladder
    // (SqlOrder.h): a request counts or skips up to that many rows.
    virtual uint32_t rung_spacing() const { return kRungSpacing; }
    // Whether the engine answers the query from an index, without sorting.
    virtual bool uses_index(const std::string& sql, const std::vector<SqlParam>& params) = 0;
    // The statement that creates the index a field's order needs.
    virtual std::string index_statement(const std::string& table, const std::string& column, FieldKind kind) const = 0;
    // What else the table needs for an index to serve its orders ("" when
    // nothing), said with the missing index.
    virtual std::string tie_advice(const std::string& table) const
    {
        (void)table;
        return {};
    }
    // Runs a statement that changes the database (creating an index).
    virtual bool execute(const std::string& sql) = 0;
    // What names this version of the table in the cache (CacheFile.h):
    // first line the table, then what changes when its rows change.
    virtual std::string identity(const std::string& table) = 0;

    // The bytes the table's records take in storage (0 when not known):
    // what tells a large table from a small one before any row is read.
    virtual uint64_t storage_bytes(const std::string& table)
    {
        (void)table;
        return 0;
    }
    // A second connection to the same database, for work in another
    // thread (null when there can be none).
    virtual std::unique_ptr<SqlEngine> open_another() { return nullptr; }
    // Stops the statement running on this connection, from any thread;
    // the statement then fails.
    virtual void interrupt() {}
};

// "name" with every " doubled: an identifier whatever it holds.
std::string quote_name(const std::string& name);

// ASCII letters to upper case, as the lookup compares texts.
std::string fold_ascii(const std::string& text);

} // namespace host

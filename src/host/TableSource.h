// A table as the reference table host reads it: named fields, a number of
// records in their stored order, and each record's fields as text.
//
// Sources: a Paradox table (pxlib), a CSV file (first line: the field
// names), an SQLite or PostgreSQL table, or the generated sample table
// computed record by record (for tests and benchmarks of any size). A
// source is read from one thread, the host's; reads of records outside
// 0..count-1 fail.
//
// The lookup pages through a source by its orders (TableOrder.h): a file's
// are sorted indexes kept in the prefix's cache, a database's are queries
// on the engine's own indexes.
#pragma once

#include "host/TableOrder.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

enum class FieldKind { Text, Number };

struct TableField {
    std::string name;
    FieldKind kind = FieldKind::Text;
};

class TableIndex;

class TableSource {
public:
    TableSource();
    virtual ~TableSource();

    virtual const std::vector<TableField>& fields() const = 0;
    virtual uint32_t record_count() const = 0;
    // Every field of the record, in field order. False when the record
    // does not exist or cannot be read.
    virtual bool read_record(uint32_t record, std::vector<std::string>& values) = 0;
    // One field of the record; by default read through read_record.
    virtual bool read_field(uint32_t record, size_t field, std::string& value);
    // The values of those fields of the record (values[i] of fields[i]);
    // by default read field by field.
    virtual bool read_fields(uint32_t record, std::span<const size_t> fields, std::vector<std::string>& values);

    // The index of the field named name, ignoring case; -1 when none.
    int find_field(const std::string& name) const;

    // The order of the records by a field (-1: as stored). By default the
    // field's sorted index, kept in the cache under identity().
    virtual std::unique_ptr<TableOrder> make_order(int field);
    // Makes the sorted indexes of the fields (-1 and fields out of range
    // are left out) that the cache does not hold, all in one pass over the
    // records, ahead of their make_order. By default for sources with an
    // identity; a source whose orders are no indexes does nothing.
    virtual void prepare_orders(const std::vector<int>& fields);
    // What names this version of the table in the cache ("": no cache).
    virtual std::string identity() const { return {}; }

private:
    // Indexes prepare_orders mapped from the cache, or built when the cache
    // could not keep them, until make_order takes them.
    std::map<size_t, std::unique_ptr<TableIndex>> m_prepared;
};

// How a table is opened.
struct TableOptions {
    // A database table whose searched field has no index that serves the
    // lookup's order gets one (the host never writes to a database else).
    bool create_index = false;
    // A database table whose storage takes at least this many bytes has
    // its orders' ladders made in the background (SqlOrder.h), so that its
    // first page shows at once.
    uint64_t background_from_bytes = uint64_t {64} << 20;
};

// Opens PATH by what it holds: a PostgreSQL table ("postgresql://...?table=NAME"
// or a connection string with "table=NAME"), an SQLite database ("PATH" or
// "PATH#TABLE"; without a table name its first table), a CSV file (.csv,
// .txt), else a Paradox table. Null with a message when it cannot be read.
std::unique_ptr<TableSource> open_table(const std::string& path, std::string& error, const TableOptions& options = {});

std::unique_ptr<TableSource> open_paradox_table(const std::string& path, std::string& error);
std::unique_ptr<TableSource> open_csv_table(const std::string& path, std::string& error);
std::unique_ptr<TableSource> open_sqlite_table(const std::string& path, const std::string& table, std::string& error,
                                               const TableOptions& options = {});
// target: a libpq connection string or URI holding "table=NAME" (which is
// taken out before libpq sees it).
std::unique_ptr<TableSource> open_postgresql_table(const std::string& target, std::string& error,
                                                   const TableOptions& options = {});
// Whether the text names a PostgreSQL table rather than a file.
bool is_postgresql_target(const std::string& text);
// The target naming the table of the database a connection string or URI
// names (the name quoted or encoded as each form needs).
std::string postgresql_table_target(const std::string& connection, const std::string& table);

// The generated customer table (SampleTable.h) as a source, computed on
// demand: no storage however many records.
std::unique_ptr<TableSource> generated_table(uint32_t records, uint32_t seed);

} // namespace host

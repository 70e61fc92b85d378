// Writing a table's records in another form: the formats of make-table,
// and the copies of a table that tests and benchmarks serve from each
// engine. Every copy holds the same records in the same stored order, with
// the fields' kinds kept (numbers as numbers); database copies get the
// index of each field's lookup order, as a team's shared table would.
#pragma once

#include "host/TableSource.h"

#include <cstdint>
#include <string>

namespace host {

enum class TableFormat { Paradox, Csv, Sqlite };

// "paradox", "csv" or "sqlite"; false for any other name.
bool table_format_named(const std::string& name, TableFormat& format);

// The sample customer table (SampleTable.h) at path, in format; an SQLite
// database holds it as the table "customer".
bool write_sample_table(const std::string& path, TableFormat format, uint32_t records, uint32_t seed, std::string& error);

// A CSV file: the field names, then one line per record.
bool write_csv_table(TableSource& source, const std::string& path, std::string& error);
// The table NAME of the SQLite database at path (created, or replaced).
bool write_sqlite_table(TableSource& source, const std::string& path, const std::string& table, std::string& error);
// The table NAME of a PostgreSQL database (created, or replaced); target
// as libpq takes it, without "table=". A key field names the column that
// becomes the primary key (the lookup's indexes end with it).
bool write_postgresql_table(TableSource& source, const std::string& target, const std::string& table,
                            std::string& error, const std::string& key = {});

} // namespace host

// The table sources that need a library of their own (Paradox through
// pxlib, SQLite, PostgreSQL through libpq) live in a shared object beside
// the system layer, libquillbox-tables.so, and nowhere else: a program loads
// those libraries (and the GLib, ICU, TLS and Kerberos libraries beneath
// them) only when it first opens or writes such a table.
//
// The object has one C entry, quillbox_table_sources, which gives the table
// of its functions below. The program opens it once, on first use, and
// refuses an object built for another interface (kTableSourcesVersion, the
// table's size, the release): such an object would be called with the
// wrong layout. The functions in the table are those of TableSource.h and
// TableCopy.h of the same names; the program's own definitions of those
// forward through the table (TableSources.cpp), the object's are the real
// ones.
#pragma once

#include "host/SampleTable.h"
#include "host/TableCopy.h"
#include "host/TableSource.h"

#include <cstdint>
#include <string>

namespace host {

// Bump it whenever this table changes, or the classes the two sides share
// (TableSource, TableOrder, SqlEngine and the values they pass) change in a
// way that moves their layout or their virtual functions.
constexpr uint32_t kTableSourcesVersion = 3;

struct TableSourceFunctions {
    uint32_t version;     // kTableSourcesVersion of the object's build
    uint32_t size;        // sizeof(TableSourceFunctions) there
    const char* release;  // the project's version there ("0.1.0")
    decltype(&open_paradox_table) open_paradox;
    decltype(&open_sqlite_table) open_sqlite;
    decltype(&open_postgresql_table) open_postgresql;
    decltype(&write_sample_paradox) write_paradox_sample;
    decltype(&write_sqlite_table) write_sqlite;
    decltype(&write_postgresql_table) write_postgresql;
};

// The name of the object's entry, of type TableSourcesEntry.
inline constexpr const char* kTableSourcesEntry = "quillbox_table_sources";
using TableSourcesEntry = const TableSourceFunctions* (*)();

// The functions of the object, opened the first time; null with the reason
// ("cannot open table sources: ...") when it is missing, cannot be loaded
// or was built for another interface. Once opened it stays for the process.
const TableSourceFunctions* table_sources(std::string& error);

} // namespace host

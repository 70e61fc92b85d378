// A table of a database engine (SqlEngine.h) as a table source: its fields
// from the engine, its orders answered by queries (SqlOrder.h), nothing
// read ahead. When a field's order has no index to answer it, the source
// still works (the engine sorts) and says once on standard error which
// index would make it fast; with TableOptions::create_index it creates it.
#pragma once

#include "host/SqlEngine.h"
#include "host/SqlOrder.h"

#include <memory>
#include <optional>
#include <set>

namespace host {

class SqlSource : public TableSource {
public:
    SqlSource(std::unique_ptr<SqlEngine> engine, std::string table, std::vector<TableField> fields,
              const TableOptions& options);

    const std::vector<TableField>& fields() const override { return m_fields; }
    // The records as stored (the order the tie column gives).
    uint32_t record_count() const override;
    bool read_record(uint32_t record, std::vector<std::string>& values) override;
    // An order that cannot be prepared (the table went away) is one that
    // has failed: the lookup shows why.
    std::unique_ptr<TableOrder> make_order(int field) override;
    // The engine's own indexes serve the orders: nothing to build ahead.
    void prepare_orders(const std::vector<int>&) override {}
    std::string identity() const override { return m_engine->identity(m_table); }

    SqlEngine& engine() { return *m_engine; }

private:
    std::unique_ptr<SqlOrder> order(int field);
    void check_index(SqlOrder& order, int field);

    std::unique_ptr<SqlEngine> m_engine;
    std::string m_table;
    std::vector<TableField> m_fields;
    TableOptions m_options;
    std::string m_columns;  // the quoted select list
    std::unique_ptr<SqlOrder> m_stored;
    std::optional<uint64_t> m_storage_bytes; // asked when the first order is made
};

// Names the field kinds of a database's declared column types.
bool is_numeric_declaration(const std::string& declared);

} // namespace host

/*
 * Serves a database table as a table source by building a SqlOrder for a field. order() quotes the
 * names, has check_index() look for a fitting index, then prepares the ladder; the stored order
 * takes the same path with an empty key and no index check. Single records are read through a
 * stored order kept in m_stored, while make_order() hands its order to the caller. Orders refer to
 * the engine this source owns, so the source must outlive them.
 */
#include "host/SqlSource.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace host {

// A quote inside the name is doubled, so that it does not end the name early: a"b becomes "a""b".
std::string quote_name(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Raises only a to z and leaves other bytes alone, whatever the locale.
std::string fold_ascii(const std::string& text)
{
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return folded;
}

// Looks for the words anywhere in the declared type, in either case: "bigint" matches INT,
// "numeric(10,2)" matches NUM.
bool is_numeric_declaration(const std::string& declared)
{
    std::string type;
    for (char c : declared)
        type += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* word : {"INT", "REAL", "FLOA", "DOUB", "NUM", "DEC", "MONEY"})
        if (type.find(word) != std::string::npos)
            return true;
    return false;
}

SqlSource::SqlSource(std::unique_ptr<SqlEngine> engine, std::string table, std::vector<TableField> fields,
                     const TableOptions& options)
    : m_engine(std::move(engine))
    , m_table(std::move(table))
    , m_fields(std::move(fields))
    , m_options(options)
{
    for (const TableField& field : m_fields)
        m_columns += (m_columns.empty() ? "" : ", ") + quote_name(field.name);
}

// A failed query gives 0, the same as an empty table.
uint32_t SqlSource::record_count() const
{
    SqlRows rows;
    if (!m_engine->query("SELECT count(*) FROM " + quote_name(m_table), {}, rows, Patience::LongWork) || rows.empty()
        || rows[0].empty())
        return 0;
    return static_cast<uint32_t>(std::strtoul(rows[0][0].c_str(), nullptr, 10));
}

bool SqlSource::read_record(uint32_t record, std::vector<std::string>& values)
{
    // Made at the first read and kept, so that records read one after another go on from the last
    // one.
    if (!m_stored)
        m_stored = order(-1);
    SqlRows rows;
    if (!m_stored->read(record, 1, rows) || rows.empty())
        return false;
    values = std::move(rows.front());
    return true;
}

std::unique_ptr<TableOrder> SqlSource::make_order(int field)
{
    return order(field);
}

std::unique_ptr<SqlOrder> SqlSource::order(int field)
{
    // A negative or too large field number means the stored order.
    const bool stored = field < 0 || static_cast<size_t>(field) >= m_fields.size();
    const TableField none {};
    const TableField& by = stored ? none : m_fields[static_cast<size_t>(field)];
    auto made = std::make_unique<SqlOrder>(*m_engine, quote_name(m_table), m_columns,
                                           stored ? "" : m_engine->order_key(quote_name(by.name), by.kind), by.kind);
    if (!stored)
        check_index(*made, field);
    // Asked of the engine once; later orders use the value kept.
    if (!m_storage_bytes)
        m_storage_bytes = m_engine->storage_bytes(m_table);
    std::string error;
    // The result is not looked at, because a failure stays in the order itself, where failed() and
    // error() show it.
    made->prepare(m_engine->identity(m_table), stored ? std::string("stored order") : by.name, error,
                  *m_storage_bytes >= m_options.background_from_bytes);
    return made;
}

// Asked before the ladder is made: an index created here serves it too.
void SqlSource::check_index(SqlOrder& order, int field)
{
    const TableField& by = m_fields[static_cast<size_t>(field)];
    if (order.uses_index())
        return;
    const std::string statement = m_engine->index_statement(m_table, by.name, by.kind);
    if (m_options.create_index) {
        std::fprintf(stderr, "quillbox: creating the index the lookup needs: %s\n", statement.c_str());
        // A failure here is only reported: the order still answers, with the engine sorting.
        if (!m_engine->execute(statement))
            std::fprintf(stderr, "quillbox: the index cannot be created: %s\n", m_engine->error().c_str());
        return;
    }
    std::fprintf(stderr,
                 "quillbox: no index orders \"%s\" as the lookup does, so the engine sorts the table for every "
                 "request; this index would make it fast (or run again with --create-index):\n  %s\n",
                 by.name.c_str(), statement.c_str());
    if (const std::string advice = m_engine->tie_advice(m_table); !advice.empty())
        std::fprintf(stderr, "  (%s)\n", advice.c_str());
}

} // namespace host

// Cache payload of a ladder: per rung, the key's length (4 bytes), the key,
// the tie's length (4 bytes), the tie.
#include "host/SqlOrder.h"

#include "host/CacheFile.h"
#include "host/Progress.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

std::string number_text(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The smallest text above every text that begins with prefix; "" when
// there is none (the prefix is all 0xFF bytes).
std::string prefix_successor(std::string prefix)
{
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF)
        prefix.pop_back();
    if (!prefix.empty())
        prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

void append_text(std::string& payload, const std::string& text)
{
    const auto length = static_cast<uint32_t>(text.size());
    payload.append(reinterpret_cast<const char*>(&length), sizeof length).append(text);
}

bool take_text(std::string_view& payload, std::string& text)
{
    uint32_t length = 0;
    if (payload.size() < sizeof length)
        return false;
    std::memcpy(&length, payload.data(), sizeof length);
    payload.remove_prefix(sizeof length);
    if (payload.size() < length)
        return false;
    text.assign(payload.substr(0, length));
    payload.remove_prefix(length);
    return true;
}

std::string integer(uint64_t value)
{
    return std::to_string(value);
}

} // namespace

SqlOrder::SqlOrder(SqlEngine& engine, std::string table, std::string columns, std::string key, FieldKind kind)
    : m_engine(engine)
    , m_table(std::move(table))
    , m_columns(std::move(columns))
    , m_key(key.empty() ? engine.tie_column() : key)
    , m_tie(engine.tie_column())
    , m_kind(kind)
    , m_stored(key.empty())
{
}

SqlParam SqlOrder::key_param(const std::string& key) const
{
    if (m_stored)
        return {SqlParam::Kind::Tie, key};
    return {m_kind == FieldKind::Number ? SqlParam::Kind::Number : SqlParam::Kind::Text, key};
}

// "WHERE K >= P1 AND (K > P1 OR T >= P2)": the rows from the rung on, in
// a form each engine answers with a range of its index.
std::string SqlOrder::from_rung(bool exclusive) const
{
    const std::string key = m_engine.placeholder(1, key_param("").kind);
    const std::string tie = m_engine.placeholder(2, SqlParam::Kind::Tie);
    return " FROM " + m_table + " WHERE " + m_key + " >= " + key + " AND (" + m_key + " > " + key + " OR " + m_tie
        + (exclusive ? " > " : " >= ") + tie + ")";
}

bool SqlOrder::query_from(const std::string& what, const Rung& rung, bool exclusive, const std::string& tail,
                          std::vector<SqlParam> extra, SqlRows& rows, Patience patience)
{
    std::vector<SqlParam> params {key_param(rung.key), {SqlParam::Kind::Tie, rung.tie}};
    params.insert(params.end(), extra.begin(), extra.end());
    return fail(m_engine.query("SELECT " + what + from_rung(exclusive) + tail, params, rows, patience));
}

bool SqlOrder::fail(bool ok)
{
    if (!ok && m_error.empty())
        m_error = m_engine.error();
    return ok;
}

bool SqlOrder::prepare(const std::string& identity, const std::string& label, std::string& error)
{
    const std::string path = identity.empty() ? "" : cache_file_path(identity, label + ".ladder");
    CacheMapping mapping;
    if (!path.empty() && mapping.open(path, identity) && load_ladder(std::string(mapping.payload()))) {
        // The table may have changed where the identity cannot see it:
        // its first record and its tail must still be where they were.
        SqlRows first;
        const uint32_t tail = count_after_last_rung();
        if (fail(m_engine.query("SELECT " + m_key + ", " + m_tie + " FROM " + m_table + " ORDER BY " + m_key + ", "
                                    + m_tie + " LIMIT 1",
                                {}, first))
            && !first.empty() && first[0].size() == 2 && first[0][0] == m_ladder[0].key
            && first[0][1] == m_ladder[0].tie && tail <= kRungSpacing) {
            m_size = static_cast<uint32_t>((m_ladder.size() - 1) * kRungSpacing) + tail;
            return true;
        }
    }
    m_error.clear();
    if (!make_ladder(label)) {
        error = m_error;
        return false;
    }
    if (!path.empty()) {
        const std::string payload = ladder_text();
        CacheWriter writer(path, identity);
        if (writer.append(payload.data(), payload.size()))
            writer.commit();
    }
    return true;
}

bool SqlOrder::make_ladder(const std::string& label)
{
    m_ladder.clear();
    SqlRows rows;
    if (!fail(m_engine.query("SELECT " + m_key + ", " + m_tie + " FROM " + m_table + " ORDER BY " + m_key + ", " + m_tie
                                 + " LIMIT 1",
                             {}, rows, Patience::LongWork)))
        return false;
    if (rows.empty()) {
        m_size = 0;
        return true;
    }
    Progress progress("ordering " + label, 0);
    const std::string jump = " ORDER BY " + m_key + ", " + m_tie + " LIMIT 1 OFFSET " + m_engine.placeholder(3, SqlParam::Kind::Integer);
    for (;;) {
        if (rows.empty() || rows[0].size() != 2)
            break;
        m_ladder.push_back({rows[0][0], rows[0][1]});
        progress.report(0);
        if (!query_from(m_key + ", " + m_tie, m_ladder.back(), true, jump,
                        {{SqlParam::Kind::Integer, integer(kRungSpacing - 1)}}, rows, Patience::LongWork))
            return false;
    }
    m_size = static_cast<uint32_t>((m_ladder.size() - 1) * kRungSpacing) + count_after_last_rung();
    return !failed();
}

uint32_t SqlOrder::count_after_last_rung()
{
    SqlRows rows;
    const std::string limit = m_engine.placeholder(3, SqlParam::Kind::Integer);
    if (m_ladder.empty()
        || !query_from("count(*) FROM (SELECT 1", m_ladder.back(), false,
                       " ORDER BY " + m_key + ", " + m_tie + " LIMIT " + limit + ") AS rows_after",
                       {{SqlParam::Kind::Integer, integer(kRungSpacing + 1)}}, rows)
        || rows.empty() || rows[0].empty())
        return 0;
    return static_cast<uint32_t>(std::strtoul(rows[0][0].c_str(), nullptr, 10));
}

std::string SqlOrder::ladder_text() const
{
    std::string payload;
    for (const Rung& rung : m_ladder) {
        append_text(payload, rung.key);
        append_text(payload, rung.tie);
    }
    return payload;
}

bool SqlOrder::load_ladder(const std::string& payload)
{
    m_ladder.clear();
    std::string_view rest(payload);
    Rung rung;
    while (!rest.empty()) {
        if (!take_text(rest, rung.key) || !take_text(rest, rung.tie))
            return false;
        m_ladder.push_back(rung);
    }
    return !m_ladder.empty();
}

bool SqlOrder::uses_index()
{
    const std::string sql = "SELECT " + m_columns + from_rung(false) + " ORDER BY " + m_key + ", " + m_tie + " LIMIT "
        + m_engine.placeholder(3, SqlParam::Kind::Integer);
    const std::string some_key = m_stored ? m_engine.some_tie() : m_kind == FieldKind::Number ? "0" : "";
    return m_engine.uses_index(sql, {key_param(some_key), {SqlParam::Kind::Tie, m_engine.some_tie()},
                                     {SqlParam::Kind::Integer, "1"}});
}

bool SqlOrder::rung_below(const Rung& rung, const std::string& key, bool inclusive) const
{
    if (m_kind == FieldKind::Number && !m_stored) {
        const double a = std::strtod(rung.key.c_str(), nullptr), b = std::strtod(key.c_str(), nullptr);
        return inclusive ? a <= b : a < b;
    }
    const int order = rung.key.compare(key);
    return inclusive ? order <= 0 : order < 0;
}

uint32_t SqlOrder::rank(const std::string& key, bool inclusive)
{
    // The rungs below the key come first: find the last of them.
    const auto after = std::partition_point(m_ladder.begin(), m_ladder.end(),
                                            [&](const Rung& rung) { return rung_below(rung, key, inclusive); });
    if (after == m_ladder.begin() || failed())
        return 0;
    const auto rung = static_cast<uint32_t>(after - m_ladder.begin() - 1);
    SqlRows rows;
    const std::string bound = m_engine.placeholder(3, key_param("").kind);
    const std::string limit = m_engine.placeholder(4, SqlParam::Kind::Integer);
    if (!query_from("count(*) FROM (SELECT 1", m_ladder[rung], false,
                    " AND " + m_key + (inclusive ? " <= " : " < ") + bound + " ORDER BY " + m_key + ", " + m_tie
                        + " LIMIT " + limit + ") AS rows_below",
                    {key_param(key), {SqlParam::Kind::Integer, integer(kRungSpacing + 1)}}, rows)
        || rows.empty() || rows[0].empty())
        return 0;
    const uint64_t position = static_cast<uint64_t>(rung) * kRungSpacing + std::strtoul(rows[0][0].c_str(), nullptr, 10);
    return static_cast<uint32_t>(std::min<uint64_t>(position, m_size));
}

uint32_t SqlOrder::lower_bound(const std::string& value)
{
    if (m_stored)
        return 0; // nothing is sorted: every search finds the first record
    if (m_kind == FieldKind::Number)
        return rank(number_text(std::strtod(value.c_str(), nullptr)), false);
    return rank(fold_ascii(value), false);
}

uint32_t SqlOrder::match_end(const std::string& value)
{
    if (m_stored)
        return m_size;
    if (m_kind == FieldKind::Number)
        return rank(number_text(std::strtod(value.c_str(), nullptr)), true);
    const std::string successor = prefix_successor(fold_ascii(value));
    return successor.empty() ? m_size : rank(successor, false);
}

bool SqlOrder::read(uint32_t first, uint32_t count, std::vector<std::vector<std::string>>& records)
{
    records.clear();
    if (first >= m_size || count == 0 || failed())
        return !failed();
    const Rung& rung = m_ladder[first / kRungSpacing];
    const std::string tail = " ORDER BY " + m_key + ", " + m_tie + " LIMIT " + m_engine.placeholder(3, SqlParam::Kind::Integer)
        + " OFFSET " + m_engine.placeholder(4, SqlParam::Kind::Integer);
    return query_from(m_columns, rung, false, tail,
                      {{SqlParam::Kind::Integer, integer(count)}, {SqlParam::Kind::Integer, integer(first % kRungSpacing)}},
                      records);
}

} // namespace host

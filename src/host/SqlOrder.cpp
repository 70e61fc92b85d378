// Cache payload of a ladder: per rung, the key's length (4 bytes), the key,
// the tie's length (4 bytes), the tie.
#include "host/SqlOrder.h"

#include "host/CacheFile.h"
#include "host/Progress.h"
#include "host/SqlLadderWork.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

// 17 significant digits bring a double back unchanged when the text is parsed again, so a searched
// number still equals the stored one.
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
    // A 0xFF byte cannot be raised, so trailing ones are dropped and the byte before them is
    // raised instead: "AB" gives "AC", and so does "AB" followed by 0xFF.
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF)
        prefix.pop_back();
    if (!prefix.empty())
        prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
    return prefix;
}

// The length goes first, as 4 bytes in the machine's own byte order, so the text may hold any
// bytes, zeros included.
void append_text(std::string& payload, const std::string& text)
{
    const auto length = static_cast<uint32_t>(text.size());
    payload.append(reinterpret_cast<const char*>(&length), sizeof length).append(text);
}

// Takes one text off the front of payload. False when the length or the text it announces is cut
// short; the length may be gone from payload by then, so the caller must give up rather than try
// again.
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

// An empty key means the stored order, where the tie column serves as the key too. key is copied
// rather than moved, because m_stored tests it after m_key is set.
SqlOrder::SqlOrder(SqlEngine& engine, std::string table, std::string columns, std::string key, FieldKind kind)
    : m_engine(engine)
    , m_table(std::move(table))
    , m_columns(std::move(columns))
    , m_key(key.empty() ? engine.tie_column() : key)
    , m_tie(engine.tie_column())
    , m_kind(kind)
    , m_stored(key.empty())
    , m_spacing(engine.rung_spacing())
{
}

// A ladder made in the background but not yet asked for still goes to the
// cache, for the next lookup.
SqlOrder::~SqlOrder()
{
    // Work still running is not waited for here: destroying m_work stops it.
    if (m_work && m_work->done())
        take_ladder();
}

// In the stored order the key is the tie column, so it is bound as a tie whatever the field's
// kind.
SqlParam SqlOrder::key_param(const std::string& key) const
{
    if (m_stored)
        return {SqlParam::Kind::Tie, key};
    return {m_kind == FieldKind::Number ? SqlParam::Kind::Number : SqlParam::Kind::Text, key};
}

// Uses placeholders 1 (key) and 2 (tie), so a statement built on it numbers its own from 3.
// key_param("") is called for its kind alone.
std::string SqlOrder::equal_part() const
{
    return " FROM " + m_table + " WHERE " + m_key + " = " + m_engine.placeholder(1, key_param("").kind) + " AND " + m_tie
        + " >= " + m_engine.placeholder(2, SqlParam::Kind::Tie);
}

// Uses placeholder 1 alone, so further placeholders start at 2.
std::string SqlOrder::above_part() const
{
    return " FROM " + m_table + " WHERE " + m_key + " > " + m_engine.placeholder(1, key_param("").kind);
}

// A failed query also gives 0, so a caller for whom 0 means something must ask failed()
// afterwards.
uint64_t SqlOrder::count_of(const std::string& sql, const std::vector<SqlParam>& params)
{
    SqlRows rows;
    if (!fail(m_engine.query(sql, params, rows)) || rows.empty() || rows[0].empty())
        return 0;
    return std::strtoull(rows[0][0].c_str(), nullptr, 10);
}

// A result equal to limit means "at least that many": the count stops there, which bounds the cost
// of a key shared by very many records.
uint64_t SqlOrder::count_equal(const Rung& rung, uint64_t limit)
{
    // Ordered as the index is, so that the plan a prepared statement keeps
    // for any limit walks the index and stops, instead of gathering the
    // whole range first.
    return count_of("SELECT count(*) FROM (SELECT 1" + equal_part() + " ORDER BY " + m_tie + " LIMIT "
                        + m_engine.placeholder(3, SqlParam::Kind::Integer) + ") AS equal_rows",
                    {key_param(rung.key), {SqlParam::Kind::Tie, rung.tie}, {SqlParam::Kind::Integer, integer(limit)}});
}

// A null key counts to the end of the order. With limit 5 and 2 records left of the rung's key,
// the second query asks for at most 3 more.
uint64_t SqlOrder::count_from(const Rung& rung, const std::string* key, bool inclusive, uint64_t limit)
{
    // The rung's own key is below the key searched for (the rung was
    // picked so): every record of it from the rung on counts.
    const uint64_t equal = count_equal(rung, limit);
    // Once the limit is reached, nothing is left for the second query to count.
    if (equal >= limit || failed())
        return equal;
    std::string sql = "SELECT count(*) FROM (SELECT 1" + above_part();
    std::vector<SqlParam> params {key_param(rung.key)};
    if (key) {
        sql += " AND " + m_key + (inclusive ? " <= " : " < ") + m_engine.placeholder(2, key_param("").kind);
        params.push_back(key_param(*key));
    }
    // The limit's placeholder follows the parameters so far: 2 without a key, 3 with one.
    sql += " ORDER BY " + m_key + ", " + m_tie + " LIMIT "
        + m_engine.placeholder(static_cast<int>(params.size()) + 1, SqlParam::Kind::Integer) + ") AS above_rows";
    params.push_back({SqlParam::Kind::Integer, integer(limit - equal)});
    return equal + count_of(sql, params);
}

// Skips offset rows across both parts. For offset 5 and count 3, a rung key with 6 rows gives 1
// row from the first query and 2 from the second at offset 0; a rung key with 2 rows skips the
// first query, and the second starts at offset 3. Fewer than count rows come back at the end of
// the order.
bool SqlOrder::rows_from(const std::string& what, const Rung& rung, uint64_t offset, uint64_t count, SqlRows& rows,
                         Patience patience)
{
    rows.clear();
    // Only rows to skip need the count of the rung's own key: without any,
    // the rows of the key come first and those above follow when too few.
    const uint64_t equal = offset > 0 ? count_equal(rung, offset + count) : 0;
    // A failed count reads as 0 and would pass for a key without rows, which would shift the page.
    if (failed())
        return false;
    if (offset == 0 || offset < equal) {
        const std::string sql = "SELECT " + what + equal_part() + " ORDER BY " + m_tie + " LIMIT "
            + m_engine.placeholder(3, SqlParam::Kind::Integer) + " OFFSET " + m_engine.placeholder(4, SqlParam::Kind::Integer);
        if (!fail(m_engine.query(sql, {key_param(rung.key), {SqlParam::Kind::Tie, rung.tie},
                                       {SqlParam::Kind::Integer, integer(count)}, {SqlParam::Kind::Integer, integer(offset)}},
                                 rows, patience)))
            return false;
    }
    if (rows.size() >= count)
        return true;
    SqlRows above;
    const std::string sql = "SELECT " + what + above_part() + " ORDER BY " + m_key + ", " + m_tie + " LIMIT "
        + m_engine.placeholder(2, SqlParam::Kind::Integer) + " OFFSET " + m_engine.placeholder(3, SqlParam::Kind::Integer);
    if (!fail(m_engine.query(sql, {key_param(rung.key), {SqlParam::Kind::Integer, integer(count - rows.size())},
                                   {SqlParam::Kind::Integer, integer(offset > equal ? offset - equal : 0)}},
                             above, patience)))
        return false;
    rows.insert(rows.end(), std::make_move_iterator(above.begin()), std::make_move_iterator(above.end()));
    return true;
}

// Hands ok back so that a call can be wrapped inside a condition. The first message is the one
// kept, and it makes failed() true until prepare() clears it.
bool SqlOrder::fail(bool ok)
{
    if (!ok && m_error.empty())
        m_error = m_engine.error();
    return ok;
}

bool SqlOrder::prepare(const std::string& identity, const std::string& label, std::string& error, bool in_background)
{
    // The spacing is part of the cache name, because a rung's position is its number times the
    // spacing: a ladder made with another spacing would give wrong positions. Without an identity
    // nothing is loaded or kept.
    const std::string path = identity.empty() ? "" : cache_file_path(identity, label + ".ladder" + integer(m_spacing));
    CacheMapping mapping;
    if (!path.empty() && mapping.open(path, identity) && load_ladder(std::string(mapping.payload()))) {
        // The table may have changed where the identity cannot see it:
        // its first record and its tail must still be where they were.
        SqlRows first;
        // Counts to at most spacing + 1, just enough to tell that the tail has outgrown the last
        // rung.
        const uint32_t tail = count_after_last_rung();
        if (fail(m_engine.query(first_rung_sql(), {}, first))
            && !first.empty() && first[0].size() == 2 && first[0][0] == rung(0).key && first[0][1] == rung(0).tie
            && tail <= m_spacing) {
            // The tail includes the last rung's own record: with spacing 100, 3 rungs and a tail
            // of 40, the size is 2 * 100 + 40 = 240.
            m_size = static_cast<uint32_t>((rung_count() - 1) * m_spacing) + tail;
            return true;
        }
    }
    // An error met while checking the cached ladder must not count against the new one, since
    // make_ladder() ends by asking failed().
    m_error.clear();
    m_label = label;
    m_identity = identity;
    m_cache_path = path;
    // When the engine opens no second connection, the ladder is made right here, as in the
    // foreground.
    if (in_background)
        if (std::unique_ptr<SqlEngine> another = m_engine.open_another()) {
            start_work(std::move(another));
            error = m_error;
            return !failed();
        }
    Progress progress("ordering " + label, 0);
    if (!make_ladder(&progress)) {
        error = m_error;
        return false;
    }
    keep_ladder();
    return true;
}

// Gives no row for an empty table. The tie makes the order definite among records with equal keys.
std::string SqlOrder::first_rung_sql() const
{
    return "SELECT " + m_key + ", " + m_tie + " FROM " + m_table + " ORDER BY " + m_key + ", " + m_tie + " LIMIT 1";
}

// Writes m_rungs as it stands, the form load_ladder() takes back. The commit comes only after the
// whole payload is appended.
void SqlOrder::keep_ladder()
{
    if (m_cache_path.empty())
        return;
    CacheWriter writer(m_cache_path, m_identity);
    if (writer.append(m_rungs.data(), m_rungs.size()))
        writer.commit();
}

// The first record is the ladder's first rung, all that pages from the
// start need; the work on the other connection makes the rest.
void SqlOrder::start_work(std::unique_ptr<SqlEngine> another)
{
    SqlRows rows;
    clear_ladder();
    if (!fail(m_engine.query(first_rung_sql(), {}, rows, Patience::LongWork)))
        return;
    // With no first record there is nothing to make in the background: the size is known to be 0
    // and no thread starts.
    if (rows.empty() || rows[0].size() != 2) {
        m_size = 0;
        return;
    }
    add_rung({rows[0][0], rows[0][1]});
    // The twin refers to the engine object itself, which stays where it is when its unique_ptr is
    // moved into the work below. The stored order is passed on as an empty key, so that the twin
    // binds its keys as ties too.
    auto twin = std::make_unique<SqlOrder>(*another, m_table, m_columns, m_stored ? "" : m_key, m_kind);
    m_size_known = false;
    m_work = std::make_unique<SqlLadderWork>(std::move(another), std::move(twin));
}

// No value means the count failed, as distinct from 0 for an empty table. In the background this
// runs on the twin, so the error is recorded there and not in the lookup's order.
std::optional<uint32_t> SqlOrder::count_records()
{
    SqlRows rows;
    if (!fail(m_engine.query("SELECT count(*) FROM " + m_table, {}, rows, Patience::LongWork)) || rows.empty()
        || rows[0].empty())
        return std::nullopt;
    return static_cast<uint32_t>(std::strtoull(rows[0][0].c_str(), nullptr, 10));
}

void SqlOrder::take_count(bool wait)
{
    if (!m_work)
        return;
    // Finished work brings the size along with the ladder, so the count need not be asked for
    // separately.
    if (m_work->done()) {
        take_ladder();
        return;
    }
    if (m_size_known || (!wait && !m_work->counted()))
        return;
    if (const std::optional<uint32_t> count = m_work->wait_for_count()) {
        m_size = *count;
        m_size_known = true;
    } else {
        // The count failed, so the size has to come from the ladder that take_ladder() makes on
        // this connection.
        take_ladder();
    }
}

// Waits for the work's ladder and takes it; when the work failed (its
// connection could not count, say) the ladder is made here instead.
void SqlOrder::take_ladder()
{
    if (!m_work)
        return;
    Progress progress("ordering " + m_label, 0);
    if (m_work->wait_for_ladder(progress)) {
        // The work is done, so its thread no longer touches the twin. Bytes and offsets must be
        // swapped together, as the offsets point into the bytes, and before the reset, which
        // destroys the twin.
        SqlOrder& twin = m_work->twin();
        m_rungs.swap(twin.m_rungs);
        m_rung_at.swap(twin.m_rung_at);
        m_size = twin.m_size;
        m_work.reset();
        keep_ladder();
    } else {
        m_work.reset();
        if (make_ladder(&progress))
            keep_ladder();
    }
    // Set even when the ladder failed: m_work is gone, so there is nothing left to wait for, and
    // failed() tells the rest.
    m_size_known = true;
}

uint32_t SqlOrder::size()
{
    if (!m_size_known)
        take_count(true);
    return m_size;
}

// Polls without waiting for a count still running, though finished work is taken over here, ladder
// and all.
bool SqlOrder::size_known()
{
    take_count(false);
    return m_size_known;
}

// With spacing 100, positions 0 to 99 are read from the first rung, which start_work() has added.
// After a page that ended at 150, positions up to 250 are reached by skipping at most 100 rows.
bool SqlOrder::readable_without_ladder(uint32_t first) const
{
    return first < m_spacing
        || (m_last_read && m_last_read->position <= first && first - m_last_read->position <= m_spacing);
}

bool SqlOrder::make_ladder(Progress* progress, const std::atomic<bool>* stop)
{
    clear_ladder();
    SqlRows rows;
    if (!fail(m_engine.query(first_rung_sql(), {}, rows, Patience::LongWork)))
        return false;
    if (rows.empty()) {
        m_size = 0;
        return true;
    }
    // The rungs come from one long statement, which looks at neither stop nor progress;
    // interrupting the engine is what ends it early.
    if (m_engine.numbers_rows_at_once())
        return number_rungs();
    // rows holds the key and tie of the next rung, and comes back empty once a jump passes the
    // end. With spacing 100, 250 records give rungs at 0, 100 and 200, and a size of 2 * 100 + 50.
    for (;;) {
        if (rows.empty() || rows[0].size() != 2)
            break;
        if (stop && *stop)
            return false;
        // A copy, because rows_from() clears rows while it still reads from this rung.
        const Rung next {rows[0][0], rows[0][1]};
        add_rung(next);
        if (progress)
            progress->report(0);
        if (!rows_from(m_key + ", " + m_tie, next, m_spacing, 1, rows, Patience::LongWork))
            return false;
    }
    m_size = static_cast<uint32_t>((rung_count() - 1) * m_spacing) + count_after_last_rung();
    return !failed();
}

// The last rung's own record counts, so a ladder that fits its table has a tail of 1 to spacing.
// The limit of spacing + 1 lets prepare() see a longer one.
uint32_t SqlOrder::count_after_last_rung()
{
    return rung_count() == 0 ? 0 : static_cast<uint32_t>(count_from(rung(rung_count() - 1), nullptr, false, m_spacing + 1));
}

// The engine numbers the rows in the order and keeps every spacing-th, in
// one pass over its index, however many records share a key.
bool SqlOrder::number_rungs()
{
    SqlRows rows;
    // Row numbers start at 1, so with spacing 100 the rows 1, 101 and 201 are kept, which are
    // positions 0, 100 and 200. The spacing must be above 1, as no remainder by 1 is 1.
    const std::string sql = "SELECT rung_key, rung_tie FROM (SELECT " + m_key + " AS rung_key, " + m_tie
        + " AS rung_tie, row_number() OVER (ORDER BY " + m_key + ", " + m_tie + ") AS n FROM " + m_table
        + ") AS numbered WHERE n % " + m_engine.placeholder(1, SqlParam::Kind::Integer) + " = 1 ORDER BY n";
    if (!fail(m_engine.query(sql, {{SqlParam::Kind::Integer, integer(m_spacing)}}, rows, Patience::LongWork)))
        return false;
    clear_ladder();
    for (auto& row : rows)
        if (row.size() == 2)
            add_rung({std::move(row[0]), std::move(row[1])});
    m_size = rung_count() == 0 ? 0 : static_cast<uint32_t>((rung_count() - 1) * m_spacing) + count_after_last_rung();
    return !failed();
}

void SqlOrder::clear_ladder()
{
    m_rungs.clear();
    m_rung_at.clear();
}

void SqlOrder::add_rung(const Rung& rung)
{
    // Noted before the texts are appended, so that it is where this rung's first length begins.
    m_rung_at.push_back(m_rungs.size());
    append_text(m_rungs, rung.key);
    append_text(m_rungs, rung.tie);
}

// number must be below rung_count(). The results of take_text() need no check: the bytes were
// written by add_rung() or walked through once by load_ladder().
SqlOrder::Rung SqlOrder::rung(size_t number) const
{
    std::string_view rest = std::string_view(m_rungs).substr(m_rung_at[number]);
    Rung rung;
    take_text(rest, rung.key);
    take_text(rest, rung.tie);
    return rung;
}

// False for a payload that is empty or cut short. Offsets may then be left without their bytes, so
// the ladder must be cleared before rung() is used; make_ladder() and start_work() both do so
// first.
bool SqlOrder::load_ladder(const std::string& payload)
{
    clear_ladder();
    std::string_view rest(payload);
    Rung rung;
    while (!rest.empty()) {
        m_rung_at.push_back(payload.size() - rest.size());
        if (!take_text(rest, rung.key) || !take_text(rest, rung.tie))
            return false;
    }
    m_rungs = payload;
    return !m_rung_at.empty();
}

bool SqlOrder::uses_index()
{
    const std::string sql = "SELECT " + m_columns + above_part() + " ORDER BY " + m_key + ", " + m_tie + " LIMIT "
        + m_engine.placeholder(2, SqlParam::Kind::Integer);
    // The key is bound with the kind the order compares by, so that the statement asked about has
    // the shape of the one that reads greater keys.
    const std::string some_key = m_stored ? m_engine.some_tie() : m_kind == FieldKind::Number ? "0" : "";
    return m_engine.uses_index(sql, {key_param(some_key), {SqlParam::Kind::Integer, "1"}});
}

// Numbers are compared as doubles, since as text "10" would come before "9". Texts are compared
// byte by byte, so the engine must sort them that way too for the search in rank() to hold.
bool SqlOrder::rung_below(size_t number, const std::string& key, bool inclusive) const
{
    const std::string rung_key = rung(number).key;
    if (m_kind == FieldKind::Number && !m_stored) {
        const double a = std::strtod(rung_key.c_str(), nullptr), b = std::strtod(key.c_str(), nullptr);
        return inclusive ? a <= b : a < b;
    }
    const int order = rung_key.compare(key);
    return inclusive ? order <= 0 : order < 0;
}

uint32_t SqlOrder::rank(const std::string& key, bool inclusive)
{
    // The search needs every rung, so this waits for a ladder still in the making.
    take_ladder();
    // The rungs below the key come first: find the last of them.
    size_t low = 0, high = rung_count();
    // Rungs before low are below the key, and those from high on are not; the loop ends with low
    // as the number of rungs below.
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        if (rung_below(middle, key, inclusive))
            low = middle + 1;
        else
            high = middle;
    }
    // Not even the first record is below the key, so its rank is 0.
    if (low == 0 || failed())
        return 0;
    const size_t below_rung = low - 1;
    // With spacing 100, if rung 2 is the last one below the key and 37 records from it on are
    // below too, the rank is 2 * 100 + 37 = 237.
    const uint64_t below = count_from(rung(below_rung), &key, inclusive, m_spacing + 1);
    if (failed())
        return 0;
    const uint64_t position = static_cast<uint64_t>(below_rung) * m_spacing + below;
    // A table that has grown since its ladder was made could give a position past the size that
    // callers know.
    return static_cast<uint32_t>(std::min<uint64_t>(position, m_size));
}

uint32_t SqlOrder::lower_bound(const std::string& value)
{
    if (m_stored)
        return 0; // nothing is sorted: every search finds the first record
    // Text that does not begin with a number is searched for as 0.
    if (m_kind == FieldKind::Number)
        return rank(number_text(std::strtod(value.c_str(), nullptr)), false);
    return rank(fold_ascii(value), false);
}

// The position just after the last match. Numbers match when equal, texts when they begin with
// value: "ab" folds to "AB", and the matches end at the first record not below "AC".
uint32_t SqlOrder::match_end(const std::string& value)
{
    if (m_stored)
        return size();
    if (m_kind == FieldKind::Number)
        return rank(number_text(std::strtod(value.c_str(), nullptr)), true);
    const std::string successor = prefix_successor(fold_ascii(value));
    // Without a successor no key can lie above the matches, so they run to the end.
    return successor.empty() ? size() : rank(successor, false);
}

// A page starts from the nearest key known at or before it: its rung, or
// the last record read (the page after a page starts one record on from
// that page's last key).
bool SqlOrder::read(uint32_t first, uint32_t count, std::vector<std::vector<std::string>>& records)
{
    records.clear();
    if (m_work && !readable_without_ladder(first))
        take_ladder();
    // A page past a known end is an empty page, not an error. While the size is unknown, the query
    // itself finds the end.
    if ((m_size_known && first >= m_size) || count == 0 || failed())
        return !failed();
    // An empty table has returned above, its size being a known 0, so a rung exists. While the
    // background work runs there is only rung 0, and the minimum keeps to it.
    const size_t number = std::min(first / m_spacing, static_cast<uint32_t>(rung_count() - 1));
    Spot from {static_cast<uint32_t>(number * m_spacing), rung(number)};
    // With spacing 100 and a last page that ended at 149, a page at 150 skips 1 row from there
    // instead of 50 from the rung at 100.
    if (m_last_read && m_last_read->position <= first && m_last_read->position > from.position)
        from = *m_last_read;
    if (!rows_from(m_key + ", " + m_tie + ", " + m_columns, from.rung, first - from.position, count, records))
        return false;
    // Must come before the erase below: the key and tie were selected ahead of the caller's
    // columns just for this, and the caller does not get them.
    if (!records.empty() && records.back().size() >= 2)
        m_last_read = Spot {first + static_cast<uint32_t>(records.size()) - 1, {records.back()[0], records.back()[1]}};
    for (auto& record : records)
        record.erase(record.begin(), record.begin() + std::min<size_t>(2, record.size()));
    return true;
}

} // namespace host

// One order of a database table, answered by queries on the engine's own
// index of the order's expression (keyset paging: the records from a key
// on, a search as a range of keys). The records from a rung on are asked
// for in two parts that an index range answers each: those of the rung's
// key from its tie on, then those of greater keys, so that a key shared by
// a million records costs no more than another. B-tree indexes do not count: to turn a
// position into a key and back in O(log n), the order keeps a ladder, the
// key of every spacing-th record of the order. Then:
//
//   records at position p     rung p / spacing, then OFFSET p % spacing rows from its key
//   position of a search key  the last rung below the key, plus a count of at most spacing rows
//   number of records         the last rung's position plus the rows after it
//
// so every request reads at most spacing + page rows of the index, and a
// page that follows the page read last starts from that page's last key,
// reading only its own rows. The
// ladder is made by jumping spacing rows at a time through the index, once
// (reported as a Progress when slow), and kept in the prefix's cache under
// the table's identity; a ladder whose tail no longer matches the table is
// made again. A table changed since (when its identity cannot see it) still
// shows right pages: only the record numbers may be off.
//
// A large table's ladder is first made in the background (SqlLadderWork.h)
// while the lookup shows its first page: until then the order knows the
// first record's key, and the record count once counted. Pages from the
// start, and pages that follow the last page read, need no ladder; the
// other requests wait for it.
#pragma once

#include "host/SqlEngine.h"
#include "host/TableOrder.h"

#include <atomic>
#include <memory>
#include <optional>

namespace host {

class Progress;
class SqlLadderWork;

class SqlOrder : public TableOrder {
public:
    // table: the quoted table name; columns: the quoted select list; key:
    // the order's expression (SqlEngine::order_key), "" for the stored order.
    SqlOrder(SqlEngine& engine, std::string table, std::string columns, std::string key, FieldKind kind);
    ~SqlOrder() override;

    // Loads or makes the ladder; false with a message. in_background: a
    // ladder the cache does not hold is made on another connection (when
    // the engine can open one) while the order already answers.
    bool prepare(const std::string& identity, const std::string& label, std::string& error, bool in_background = false);
    // The statement of a page, to see whether an index answers it.
    bool uses_index();

    uint32_t size() override;
    bool size_known() override;
    uint32_t lower_bound(const std::string& value) override;
    uint32_t match_end(const std::string& value) override;
    bool read(uint32_t first, uint32_t count, std::vector<std::vector<std::string>>& records) override;
    bool failed() const override { return !m_error.empty(); }
    std::string error() const override { return m_error; }

private:
    struct Rung {
        std::string key;
        std::string tie;
    };
    // A position of the order and the key of the record there.
    struct Spot {
        uint32_t position;
        Rung rung;
    };

    // The number of records whose key is below key (inclusive: at or
    // below it); key as the order compares it (text folded).
    uint32_t rank(const std::string& key, bool inclusive);
    // Whether rung number's key is below key (or equal, inclusive).
    bool rung_below(size_t number, const std::string& key, bool inclusive) const;
    friend class SqlLadderWork;
    // Makes the ladder, reporting to progress when there is one; stop, when
    // set, ends the work early (with false).
    bool make_ladder(Progress* progress, const std::atomic<bool>* stop = nullptr);
    std::optional<uint32_t> count_records();
    void start_work(std::unique_ptr<SqlEngine> another);
    std::string first_rung_sql() const;
    // Takes the record count or the ladder the work has made so far
    // (waiting for it when wait).
    void take_count(bool wait);
    void take_ladder();
    void keep_ladder();
    // Whether a page at first can be read without the ladder.
    bool readable_without_ladder(uint32_t first) const;
    bool load_ladder(const std::string& payload);
    void clear_ladder();
    void add_rung(const Rung& rung);
    Rung rung(size_t number) const;
    size_t rung_count() const { return m_rung_at.size(); }
    // Rows from the rung's key on (after it when exclusive); false on an error.
    // The rows from the rung's position on, skipping offset of them: what
    // the select list says of each, at most count rows.
    bool rows_from(const std::string& what, const Rung& rung, uint64_t offset, uint64_t count, SqlRows& rows,
                   Patience patience = Patience::Request);
    // How many rows from the rung on have a key below key (or at it), at
    // most limit of them.
    uint64_t count_from(const Rung& rung, const std::string* key, bool inclusive, uint64_t limit);
    // How many rows have the rung's key from its tie on, at most limit.
    uint64_t count_equal(const Rung& rung, uint64_t limit);
    uint64_t count_of(const std::string& sql, const std::vector<SqlParam>& params);
    std::string equal_part() const; // " FROM t WHERE K = P1 AND T >= P2"
    std::string above_part() const; // " FROM t WHERE K > P1"
    bool number_rungs();
    uint32_t count_after_last_rung();
    SqlParam key_param(const std::string& key) const;
    bool fail(bool ok);

    SqlEngine& m_engine;
    std::string m_table;
    std::string m_columns;
    std::string m_key;       // the order's expression
    std::string m_tie;
    FieldKind m_kind;
    bool m_stored;           // the stored order: the tie column is the key
    uint32_t m_spacing;      // records from one rung to the next
    // The rungs end to end as the cache keeps them (each text's length, 4
    // bytes, then the text: the key, then the tie), and where each starts:
    // a dense ladder costs its bytes, not two strings a rung.
    std::string m_rungs;
    std::vector<size_t> m_rung_at;
    std::optional<Spot> m_last_read; // the last record of the last page read
    uint32_t m_size = 0;
    bool m_size_known = true;
    // The ladder's first making, while it runs; then what it is kept as.
    std::unique_ptr<SqlLadderWork> m_work;
    std::string m_label;
    std::string m_identity;
    std::string m_cache_path;
    std::string m_error;
    SqlRows m_rows;
};

} // namespace host

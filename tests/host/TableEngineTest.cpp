// The orders of database tables (SQLite, PostgreSQL) against a trivially
// correct reference: the same records in memory, ordered by the sorted
// index that TableIndexTest checks. Every search, every count and pages
// at every kind of position must agree, across the ladder's rungs.
//
// The PostgreSQL cases run when QUILLBOX_TEST_POSTGRES names a server
// (tests/support/with-postgres.sh starts a private one); else they skip.
#include "host/CacheFile.h"
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "host/IndexedOrder.h"
#include "host/LibraryLoader.h"
#include "host/MemoryTable.h"
#include "host/SqlOrder.h"
#include "host/SqlSource.h"
#include "host/TableCopy.h"
#include "host/TableHost.h"
#include "win/user/LayerControl.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

using Records = std::vector<std::vector<std::string>>;

struct Engine {
    const char* name;
};

// Enough records for several rungs, with the ties, case variants, empty
// values and bytes between "Z" and "a" where orders that fold to lower case,
// or skip NULLs, would go wrong.
std::unique_ptr<host::MemoryTable> awkward_table(uint32_t records)
{
    auto table = std::make_unique<host::MemoryTable>(std::vector<host::TableField> {
        {"Name", host::FieldKind::Text}, {"Amount", host::FieldKind::Number}});
    const char* const names[] = {"adams", "Adams", "ADAMS, B", "a_b", "a[b", "ab", "Zed", "", "b\xE9la", "b\xFCrk", "O'Neil; x\\y"};
    const char* const amounts[] = {"10", "-3.5", "", "0", "250", "7", "10", "1e+20"};
    for (uint32_t i = 0; i < records; ++i) {
        std::string name = names[i % std::size(names)];
        if (i % 7 == 0)
            name += " " + std::to_string(i % 50);
        table->add_record({name, amounts[(i / 3) % std::size(amounts)]});
    }
    return table;
}

class TableEngineTest : public testing::TestWithParam<Engine> {
protected:
    bool postgresql() const { return std::string(GetParam().name) == "postgresql"; }

    void SetUp() override
    {
        if (postgresql() && !std::getenv("QUILLBOX_TEST_POSTGRES"))
            GTEST_SKIP() << "no PostgreSQL server (run under tests/support/with-postgres.sh)";
    }

    // The table copied into the engine as NAME, opened there.
    std::unique_ptr<host::TableSource> copy(host::TableSource& source, const std::string& name,
                                            const host::TableOptions& options = {})
    {
        write_copy(source, name);
        return open_copy(name, options);
    }

    void write_copy(host::TableSource& source, const std::string& name)
    {
        std::string error;
        if (postgresql())
            EXPECT_TRUE(host::write_postgresql_table(source, std::getenv("QUILLBOX_TEST_POSTGRES"), name, error)) << error;
        else
            EXPECT_TRUE(host::write_sqlite_table(source, m_prefix.path() + "/t.sqlite", name, error)) << error;
    }

    std::unique_ptr<host::TableSource> open_copy(const std::string& name, const host::TableOptions& options = {})
    {
        std::string error;
        auto opened = host::open_table(postgresql() ? host::postgresql_table_target(std::getenv("QUILLBOX_TEST_POSTGRES"), name)
                                                    : m_prefix.path() + "/t.sqlite#" + name,
                                       error, options);
        EXPECT_TRUE(opened) << error;
        return opened;
    }

    // Drops the index of the copy's Name order, before a source opens it
    // (a connection reads the schema when it opens).
    void drop_name_index(const std::string& table)
    {
        std::string error;
        if (postgresql()) {
            const std::string server = std::getenv("QUILLBOX_TEST_POSTGRES");
            auto other = host::open_table(host::postgresql_table_target(server, table), error);
            ASSERT_TRUE(other) << error;
            ASSERT_TRUE(dynamic_cast<host::SqlSource&>(*other).engine().execute("DROP INDEX \"" + table + "_Name_lookup\""));
            return;
        }
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((m_prefix.path() + "/t.sqlite").c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, ("DROP INDEX \"" + table + "_Name_lookup\"").c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(database);
    }

    // Ends the source's connection from the server's side.
    void end_connection(host::TableSource& source, const std::string& table)
    {
        host::SqlRows rows;
        auto& engine = dynamic_cast<host::SqlSource&>(source).engine();
        ASSERT_TRUE(engine.query("SELECT pg_backend_pid()::text", {}, rows)) << engine.error();
        std::string error;
        auto other = host::open_table(host::postgresql_table_target(std::getenv("QUILLBOX_TEST_POSTGRES"), table), error);
        ASSERT_TRUE(other) << error;
        host::SqlRows ended;
        ASSERT_TRUE(dynamic_cast<host::SqlSource&>(*other).engine().query(
            "SELECT pg_terminate_backend($1::text::int4)::text", {{host::SqlParam::Kind::Text, rows.at(0).at(0)}}, ended));
    }

    testing_support::TestPrefix m_prefix;
};

Records read(host::TableOrder& order, uint32_t first, uint32_t count)
{
    Records records;
    EXPECT_TRUE(order.read(first, count, records));
    return records;
}

// An engine that forwards to a real one. The engines it opens for other
// threads are held: their statements wait until the gate opens (or they
// are interrupted), so an order's background work stands where a test
// wants it.
class Gate {
public:
    void open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // False when interrupted first.
    bool wait(const std::atomic<bool>& interrupted)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_open || interrupted; });
        return m_open;
    }
    void wake()
    {
        std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

class GatedEngine : public host::SqlEngine {
public:
    // real: the engine forwarded to; owned: the same when this engine owns
    // it; gate: what holds this engine's statements (null: nothing).
    GatedEngine(host::SqlEngine& real, std::unique_ptr<host::SqlEngine> owned, std::shared_ptr<Gate> gate,
                std::shared_ptr<Gate> gate_of_others)
        : m_real(real)
        , m_owned(std::move(owned))
        , m_gate(std::move(gate))
        , m_gate_of_others(std::move(gate_of_others))
    {
    }

    bool query(const std::string& sql, const std::vector<host::SqlParam>& params, host::SqlRows& rows,
               host::Patience patience) override
    {
        if (m_gate && !m_gate->wait(m_interrupted)) {
            m_error = "interrupted";
            return false;
        }
        return m_real.query(sql, params, rows, patience);
    }
    std::string error() const override { return m_error.empty() ? m_real.error() : m_error; }
    bool lost() const override { return m_real.lost(); }
    std::string placeholder(int n, host::SqlParam::Kind kind) const override { return m_real.placeholder(n, kind); }
    std::string order_key(const std::string& column, host::FieldKind kind) const override
    {
        return m_real.order_key(column, kind);
    }
    std::string tie_column() const override { return m_real.tie_column(); }
    std::string some_tie() const override { return m_real.some_tie(); }
    bool numbers_rows_at_once() const override { return m_real.numbers_rows_at_once(); }
    uint32_t rung_spacing() const override { return m_real.rung_spacing(); }
    bool uses_index(const std::string& sql, const std::vector<host::SqlParam>& params) override
    {
        return m_real.uses_index(sql, params);
    }
    std::string index_statement(const std::string& table, const std::string& column, host::FieldKind kind) const override
    {
        return m_real.index_statement(table, column, kind);
    }
    bool execute(const std::string& sql) override { return m_real.execute(sql); }
    std::string identity(const std::string& table) override { return m_real.identity(table); }
    std::unique_ptr<host::SqlEngine> open_another() override
    {
        auto another = m_real.open_another();
        if (!another)
            return nullptr;
        host::SqlEngine& real = *another;
        return std::make_unique<GatedEngine>(real, std::move(another), m_gate_of_others, nullptr);
    }
    void interrupt() override
    {
        m_interrupted = true;
        if (m_gate)
            m_gate->wake();
        m_real.interrupt();
    }

private:
    host::SqlEngine& m_real;
    std::unique_ptr<host::SqlEngine> m_owned;
    std::shared_ptr<Gate> m_gate;
    std::shared_ptr<Gate> m_gate_of_others;
    std::atomic<bool> m_interrupted {false};
    std::string m_error;
};

// The Name order of a database table, made as a large table's is: its
// ladder in the background, on a connection that the gate holds.
std::unique_ptr<host::SqlOrder> order_in_background(GatedEngine& engine, const host::TableSource& table,
                                                    const std::string& name)
{
    std::string columns;
    for (const host::TableField& field : table.fields())
        columns += (columns.empty() ? "" : ", ") + host::quote_name(field.name);
    auto order = std::make_unique<host::SqlOrder>(engine, host::quote_name(name), columns,
                                                  engine.order_key(host::quote_name("Name"), host::FieldKind::Text),
                                                  host::FieldKind::Text);
    std::string error;
    EXPECT_TRUE(order->prepare("", "Name", error, true)) << error;
    return order;
}

TEST_P(TableEngineTest, OrdersAgreeWithTheSortedIndex)
{
    auto reference = awkward_table(3 * host::kRungSpacing + 77);
    auto table = copy(*reference, "awkward");
    ASSERT_TRUE(table);
    for (int field : {-1, 0, 1}) {
        SCOPED_TRACE("field " + std::to_string(field));
        auto expected = reference->make_order(field);
        auto order = table->make_order(field);
        ASSERT_FALSE(order->failed()) << order->error();
        const uint32_t count = expected->size();
        ASSERT_EQ(order->size(), count);
        for (const char* probe : {"", "a", "A", "ADAMS", "adams, b", "a_", "a[", "b\xE9", "o'neil; x\\", "zed", "zz",
                                         "0", "-3.5", "10", "11", "1e+20", "-100", "x"}) {
            EXPECT_EQ(order->lower_bound(probe), expected->lower_bound(probe)) << "lower bound of \"" << probe << "\"";
            EXPECT_EQ(order->match_end(probe), expected->match_end(probe)) << "match end of \"" << probe << "\"";
        }
        // Pages at the start, across a rung, at a rung, at the end and past it.
        for (uint32_t first : {0u, host::kRungSpacing - 5, host::kRungSpacing, 2 * host::kRungSpacing + 1, count - 12,
                               count - 1, count})
            EXPECT_EQ(read(*order, first, 12), read(*expected, first, 12)) << "page at " << first;
    }
}

// Pages read one after another from one order, as a user pages: each
// starts from the last page's last key when it follows it, else from its
// rung. Every walk must show the pages the sorted index shows: on past a
// rung, back, inside the last page, past the end and after a jump.
TEST_P(TableEngineTest, PagesReadInTurnAgreeWithTheSortedIndex)
{
    auto reference = awkward_table(2 * host::kRungSpacing + 50);
    auto table = copy(*reference, "walked");
    ASSERT_TRUE(table);
    const uint32_t count = reference->record_count();
    const uint32_t rung = host::kRungSpacing;
    const struct {
        const char* name;
        std::vector<uint32_t> tops;
    } walks[] = {
        {"on, page by page across rungs", {0, 12, 24, 36, rung - 20, rung - 8, rung + 4, rung + 16}},
        {"on by a line", {rung - 3, rung - 2, rung - 1, rung, rung + 1}},
        {"back", {rung + 30, rung + 18, rung + 6, rung - 6, rung - 18}},
        {"inside the last page and just after it", {100, 105, 111, 112, 113}},
        {"a jump, then on", {7, 2 * rung + 3, 2 * rung + 15, 40, 52}},
        {"to the end and past it", {count - 24, count - 12, count - 1, count, count - 12}},
    };
    for (int field : {0, 1, -1}) {
        auto order = table->make_order(field);
        auto expected = reference->make_order(field);
        ASSERT_FALSE(order->failed()) << order->error();
        for (const auto& walk : walks)
            for (uint32_t top : walk.tops)
                EXPECT_EQ(read(*order, top, 12), read(*expected, top, 12))
                    << "field " << field << ", " << walk.name << ": page at " << top;
    }
}

// A table with a primary key orders the records that share a key by it,
// the order the index on (key, primary key) holds; the records are moved
// on disk first (updated rows go elsewhere), so an order that fell back on
// the storage place would differ from the sorted index of the records.
TEST_P(TableEngineTest, APrimaryKeyOrdersTheRecordsOfAKey)
{
    if (!postgresql())
        GTEST_SKIP() << "the server's storage place is the tie only there";
    const auto awkward = awkward_table(3 * host::kRungSpacing + 77);
    host::MemoryTable reference({{"Id", host::FieldKind::Number}, {"Name", host::FieldKind::Text}, {"Amount", host::FieldKind::Number}});
    std::vector<std::string> values;
    for (uint32_t r = 0; r < awkward->record_count(); ++r) {
        ASSERT_TRUE(awkward->read_record(r, values));
        reference.add_record({std::to_string(r), values[0], values[1]});
    }
    std::string error;
    const std::string server = std::getenv("QUILLBOX_TEST_POSTGRES");
    ASSERT_TRUE(host::write_postgresql_table(reference, server, "keyed", error, "Id")) << error;
    {
        auto writer = open_copy("keyed");
        ASSERT_TRUE(writer);
        ASSERT_TRUE(dynamic_cast<host::SqlSource&>(*writer).engine().execute(
            "UPDATE \"keyed\" SET \"Amount\" = \"Amount\" WHERE \"Id\"::int8 % 3 = 0"));
    }
    auto table = open_copy("keyed");
    ASSERT_TRUE(table);
    for (int field : {-1, 1, 2}) {
        SCOPED_TRACE("field " + std::to_string(field));
        testing::internal::CaptureStderr();
        auto order = table->make_order(field);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the index on (key, primary key) serves the order";
        ASSERT_FALSE(order->failed()) << order->error();
        auto expected = reference.make_order(field);
        ASSERT_EQ(order->size(), expected->size());
        for (const char* probe : {"adams", "ADAMS, B", "zed", "10", "-3.5", ""}) {
            EXPECT_EQ(order->lower_bound(probe), expected->lower_bound(probe)) << probe;
            EXPECT_EQ(order->match_end(probe), expected->match_end(probe)) << probe;
        }
        EXPECT_EQ(read(*order, 0, expected->size()), read(*expected, 0, expected->size()));
    }
}

// Without a primary key the index of the order cannot hold the records of
// a key in order: the source says so beside the index it names.
TEST_P(TableEngineTest, ATableWithoutAKeyIsToldWhatWouldMakeItFast)
{
    if (!postgresql())
        GTEST_SKIP() << "the server's storage place is the tie only there";
    auto reference = awkward_table(40);
    write_copy(*reference, "unkeyed");
    drop_name_index("unkeyed");
    auto table = open_copy("unkeyed");
    ASSERT_TRUE(table);
    testing::internal::CaptureStderr();
    auto order = table->make_order(0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("CREATE INDEX"), std::string::npos) << said;
    EXPECT_NE(said.find("no primary key"), std::string::npos) << said;
}

// Names and search texts reach SQL quoted or bound: quotes, semicolons and
// backslashes are only characters, in names as in values.
TEST_P(TableEngineTest, NamesAndSearchTextsAreNeverPastedIntoSql)
{
    host::MemoryTable reference({{"it's \"a\"; field\\", host::FieldKind::Text}, {"n;--", host::FieldKind::Number}});
    for (const char* value : {"x'; DROP TABLE t; --", "\"quoted\"", "back\\slash", "plain", "x'"})
        reference.add_record({value, "1"});
    const std::string name = "tab'le\"; DROP TABLE x; --\\";
    auto table = copy(reference, name);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->fields()[0].name, "it's \"a\"; field\\");
    auto order = table->make_order(0);
    ASSERT_FALSE(order->failed()) << order->error();
    EXPECT_EQ(order->size(), 5u);
    auto expected = reference.make_order(0);
    for (const char* probe : {"x'", "x'; drop", "\"", "back\\", "'", ";", "\\"}) {
        EXPECT_EQ(order->lower_bound(probe), expected->lower_bound(probe)) << probe;
        EXPECT_EQ(order->match_end(probe), expected->match_end(probe)) << probe;
    }
    EXPECT_EQ(read(*order, 0, 5), read(*expected, 0, 5));
}

// Without the index of its order a field still works (the engine sorts)
// and the source names the index once; with create_index it is made.
TEST_P(TableEngineTest, AMissingIndexIsNamedOrCreated)
{
    auto reference = awkward_table(40);
    write_copy(*reference, "plain");
    drop_name_index("plain");
    auto table = open_copy("plain");
    ASSERT_TRUE(table);
    testing::internal::CaptureStderr();
    auto order = table->make_order(0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("CREATE INDEX"), std::string::npos) << said;
    EXPECT_EQ(read(*order, 0, 40), read(*reference->make_order(0), 0, 40));

    host::TableOptions create;
    create.create_index = true;
    table.reset();
    auto indexed = open_copy("plain", create);
    ASSERT_TRUE(indexed);
    testing::internal::CaptureStderr();
    auto made = indexed->make_order(0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("creating the index"), std::string::npos);
    EXPECT_EQ(read(*made, 0, 40), read(*reference->make_order(0), 0, 40));
    testing::internal::CaptureStderr();
    auto again = indexed->make_order(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the index made serves the order";
}

// A connection the server ends makes the order fail with a reason, at
// once: no crash, no wait.
TEST_P(TableEngineTest, ALostConnectionFailsTheOrder)
{
    if (!postgresql())
        GTEST_SKIP() << "only a server connection can be lost";
    auto table = copy(*awkward_table(600), "lost");
    ASSERT_TRUE(table);
    auto order = table->make_order(0);
    ASSERT_FALSE(order->failed());
    end_connection(*table, "lost");
    Records page;
    EXPECT_FALSE(order->read(0, 12, page));
    EXPECT_TRUE(order->failed());
    EXPECT_NE(order->error().find("connection"), std::string::npos) << order->error();
    EXPECT_EQ(order->lower_bound("b"), 0u);
    EXPECT_TRUE(page.empty());
}

// The lookup served from a table, sorted by Name: the host, its window and
// the library that shows the dialog.
struct ServedLookup {
    explicit ServedLookup(std::unique_ptr<host::TableSource> source)
        : table_host((host::register_host_classes(), std::move(source)), {}, "Name")
        , window("host", [this](win::HWND hwnd, win::UINT message, win::WPARAM wparam, win::LPARAM lparam,
                                win::LRESULT& result) { return table_host.handle(hwnd, message, wparam, lparam, result); })
    {
    }
    bool started()
    {
        std::string error;
        const bool ok = table_host.start(error) && library.load(error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }

    host::TableHost table_host;
    host::HostWindow window;
    host::LibraryLoader library;
};

// The lookup served from a table whose connection is lost shows the reason
// in the library's message dialog, then ends as Cancel does.
TEST_P(TableEngineTest, ALostConnectionEndsTheLookupWithAMessage)
{
    if (!postgresql())
        GTEST_SKIP() << "only a server connection can be lost";
    auto source = copy(*awkward_table(100), "lookup");
    ASSERT_TRUE(source);
    host::TableSource& table = *source;
    ServedLookup served(std::move(source));
    ASSERT_TRUE(served.started());
    host::HostWindow& window = served.window;
    auto lookup = served.library.function<exports::QBTABLELOOKUP>();
    auto set = served.library.function<exports::QBSETSTRINGVAR>();
    ASSERT_TRUE(lookup && set);
    int step = 0;
    std::string caption;
    auto previous = win::set_idle_handler([&] {
        const win::HWND active = win::GetActiveWindow();
        if (step == 0) { // the first page is shown: the server goes away, the user pages on
            ++step;
            end_connection(table, "lookup");
            set("Operation", "NextPage");
            win::SendMessage(window.handle(), win::WM_COMMAND, host::kLookupRequest, win::MAKELONG(active, 0));
            return true;
        }
        if (step == 1) { // over the lookup: the message, closed with OK
            ++step;
            char text[64] = {};
            win::GetWindowText(active, text, sizeof text);
            caption = text;
            win::PostMessage(active, win::WM_COMMAND, win::IDOK, 0);
            return true;
        }
        return false;
    });
    const int16_t line = lookup(window.handle(), "Customers", "", "Name\t\tx\tName", "Name");
    win::set_idle_handler(previous);
    EXPECT_EQ(line, -1);
    EXPECT_EQ(caption, "Table Lookup");
    EXPECT_NE(served.table_host.failure().find("connection"), std::string::npos) << served.table_host.failure();
}

// A large table's order answers pages from the start, and pages that
// follow the last one read, before its ladder or even its count is made;
// everything else waits for the background work and then agrees with the
// sorted index.
TEST_P(TableEngineTest, ALargeTablesFirstPagesComeBeforeItsLadder)
{
    auto reference = awkward_table(3 * host::kRungSpacing + 77);
    auto table = copy(*reference, "early");
    ASSERT_TRUE(table);
    auto gate = std::make_shared<Gate>();
    GatedEngine engine(dynamic_cast<host::SqlSource&>(*table).engine(), nullptr, nullptr, gate);
    const uint32_t rung = engine.rung_spacing();
    auto order = order_in_background(engine, *table, "early");
    auto expected = reference->make_order(0);
    ASSERT_FALSE(order->failed()) << order->error();
    EXPECT_FALSE(order->size_known());
    for (uint32_t top : {0u, 12u, 24u, rung - 5, rung + 6, rung + 18, 3u})
        EXPECT_EQ(read(*order, top, 12), read(*expected, top, 12)) << "page at " << top << " before the ladder";
    EXPECT_FALSE(order->size_known()) << "a page that needs no ladder waited for it";
    gate->open();
    EXPECT_EQ(order->size(), expected->size());
    EXPECT_TRUE(order->size_known());
    for (const char* probe : {"", "adams", "b\xE9", "zed", "zz"}) {
        EXPECT_EQ(order->lower_bound(probe), expected->lower_bound(probe)) << "lower bound of \"" << probe << "\"";
        EXPECT_EQ(order->match_end(probe), expected->match_end(probe)) << "match end of \"" << probe << "\"";
    }
    for (uint32_t top : {2 * rung + 1, expected->size() - 12, 40u})
        EXPECT_EQ(read(*order, top, 12), read(*expected, top, 12)) << "page at " << top << " after the ladder";
}

// A far page asked for while the ladder is being made waits for it; an
// order closed while the work waits stops the work instead of waiting.
TEST_P(TableEngineTest, TheBackgroundWorkIsWaitedForOrStopped)
{
    auto reference = awkward_table(3 * host::kRungSpacing + 77);
    auto table = copy(*reference, "waited");
    ASSERT_TRUE(table);
    GatedEngine engine(dynamic_cast<host::SqlSource&>(*table).engine(), nullptr, nullptr, std::make_shared<Gate>());
    auto never_opened = order_in_background(engine, *table, "waited");
    EXPECT_FALSE(never_opened->size_known());
    never_opened.reset(); // returns: the held work was interrupted

    auto gate = std::make_shared<Gate>();
    GatedEngine opened(dynamic_cast<host::SqlSource&>(*table).engine(), nullptr, nullptr, gate);
    auto order = order_in_background(opened, *table, "waited");
    auto expected = reference->make_order(0);
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gate->open();
    });
    const uint32_t far = 2 * opened.rung_spacing() + 30;
    EXPECT_EQ(read(*order, far, 12), read(*expected, far, 12));
    opener.join();
    EXPECT_TRUE(order->size_known());
    EXPECT_EQ(order->size(), expected->size());
}

// A large table, as the source opens it: its orders agree with the sorted
// index, and the ladder made in the background is kept in the prefix for
// the next lookup, which then needs no background work.
TEST_P(TableEngineTest, ALargeTablesLadderIsKeptForTheNextLookup)
{
    host::TableOptions large;
    large.background_from_bytes = 0;
    auto reference = awkward_table(3 * host::kRungSpacing + 77);
    write_copy(*reference, "kept");
    auto table = open_copy("kept", large);
    ASSERT_TRUE(table);
    const std::string ladder = host::cache_file_path(
        table->identity(), "Name.ladder" + std::to_string(dynamic_cast<host::SqlSource&>(*table).engine().rung_spacing()));
    auto expected = reference->make_order(0);
    {
        auto order = table->make_order(0);
        EXPECT_EQ(read(*order, 0, 12), read(*expected, 0, 12));
        EXPECT_EQ(order->size(), expected->size());
        EXPECT_EQ(order->lower_bound("zed"), expected->lower_bound("zed"));
        EXPECT_EQ(read(*order, 2 * host::kRungSpacing, 12), read(*expected, 2 * host::kRungSpacing, 12));
    }
    EXPECT_TRUE(std::filesystem::exists(ladder)) << ladder;
    auto again = table->make_order(0);
    EXPECT_TRUE(again->size_known()) << "the kept ladder was not used";
    EXPECT_EQ(again->match_end("adams"), expected->match_end("adams"));
}

// In the lookup, a table still being counted shows its first page at
// once, its counter still blank; the position follows when the count is
// there.
TEST_P(TableEngineTest, TheLookupShowsItsFirstPageBeforeTheCount)
{
    auto copied = copy(*awkward_table(300), "counted");
    ASSERT_TRUE(copied);
    auto gate = std::make_shared<Gate>();
    auto engine = std::make_shared<GatedEngine>(dynamic_cast<host::SqlSource&>(*copied).engine(), nullptr, nullptr, gate);

    // The copy's fields, its orders made in the background.
    class CountedLater : public host::TableSource {
    public:
        CountedLater(std::unique_ptr<host::TableSource> copy, std::shared_ptr<GatedEngine> engine)
            : m_copy(std::move(copy))
            , m_engine(std::move(engine))
        {
        }
        const std::vector<host::TableField>& fields() const override { return m_copy->fields(); }
        uint32_t record_count() const override { return m_copy->record_count(); }
        bool read_record(uint32_t record, std::vector<std::string>& values) override
        {
            return m_copy->read_record(record, values);
        }
        std::unique_ptr<host::TableOrder> make_order(int) override
        {
            return order_in_background(*m_engine, *m_copy, "counted");
        }
        void prepare_orders(const std::vector<int>&) override {}

    private:
        std::unique_ptr<host::TableSource> m_copy;
        std::shared_ptr<GatedEngine> m_engine;
    };

    ServedLookup served(std::make_unique<CountedLater>(std::move(copied), engine));
    ASSERT_TRUE(served.started());
    auto lookup = served.library.function<exports::QBTABLELOOKUP>();
    ASSERT_TRUE(lookup);
    std::string before = "(no page)", after;
    int lines = 0, waits = 0;
    auto previous = win::set_idle_handler([&] {
        const win::HWND active = win::GetActiveWindow();
        char text[64] = {};
        win::GetDlgItemText(active, 113, text, sizeof text);
        if (lines == 0) {
            lines = static_cast<int>(win::SendDlgItemMessage(active, 105, win::LB_GETCOUNT, 0, 0));
            if (lines > 0) { // the first page is in the list
                before = text;
                gate->open();
            }
        } else if (std::string(text) == before && ++waits < 10000) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // the count is on its way
        } else {
            after = text;
            win::PostMessage(active, win::WM_COMMAND, win::IDCANCEL, 0);
        }
        win::advance_virtual_time(30); // the host's timer asks for the count
        return true;
    });
    lookup(served.window.handle(), "Customers", "", "Name\t\tx\tName", "Name");
    win::set_idle_handler(previous);
    EXPECT_EQ(before, "") << "the counter before the count";
    EXPECT_EQ(lines, 12);
    EXPECT_EQ(after, "Record 1 of 300");
}

INSTANTIATE_TEST_SUITE_P(Engines, TableEngineTest, testing::Values(Engine {"sqlite"}, Engine {"postgresql"}),
                         [](const testing::TestParamInfo<Engine>& info) { return std::string(info.param.name); });

// Opening a table never writes to the database (the cache lives in the
// prefix): the file is as it was, to the byte and the time.
TEST(SqliteTableTest, ReadingLeavesTheDatabaseAlone)
{
    testing_support::TestPrefix prefix;
    const std::string path = prefix.path() + "/t.sqlite";
    std::string error;
    ASSERT_TRUE(host::write_sample_table(path, host::TableFormat::Sqlite, 700, 3, error)) << error;
    struct stat before {}, after {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    auto table = host::open_table(path, error);
    ASSERT_TRUE(table) << error;
    auto order = table->make_order(1);
    Records page;
    EXPECT_TRUE(order->read(600, 12, page));
    EXPECT_EQ(page.size(), 12u);
    table.reset();
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

} // namespace

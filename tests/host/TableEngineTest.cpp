// The orders of database tables (SQLite, PostgreSQL) against a trivially
// correct reference: the same records in memory, ordered by the sorted
// index that TableIndexTest checks. Every search, every count and pages
// at every kind of position must agree, across the ladder's rungs.
//
// The PostgreSQL cases run when QUILLBOX_TEST_POSTGRES names a server
// (tests/support/with-postgres.sh starts a private one); else they skip.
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

#include <cstdlib>
#include <sys/stat.h>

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

// The lookup served from a table whose connection is lost shows the reason
// in the library's message dialog, then ends as Cancel does.
TEST_P(TableEngineTest, ALostConnectionEndsTheLookupWithAMessage)
{
    if (!postgresql())
        GTEST_SKIP() << "only a server connection can be lost";
    auto source = copy(*awkward_table(100), "lookup");
    ASSERT_TRUE(source);
    host::TableSource& table = *source;
    host::register_host_classes();
    host::TableHost served(std::move(source), {}, "Name");
    std::string error;
    ASSERT_TRUE(served.start(error)) << error;
    host::HostWindow window("host", [&](win::HWND hwnd, win::UINT message, win::WPARAM wparam, win::LPARAM lparam,
                                        win::LRESULT& result) { return served.handle(hwnd, message, wparam, lparam, result); });
    host::LibraryLoader library;
    ASSERT_TRUE(library.load(error)) << error;
    auto lookup = library.function<exports::QBTABLELOOKUP>();
    auto set = library.function<exports::QBSETSTRINGVAR>();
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
    EXPECT_NE(served.failure().find("connection"), std::string::npos) << served.failure();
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

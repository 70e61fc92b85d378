// The table sources: the same records whichever file they come from.
#include "host/SampleTable.h"
#include "host/TableSource.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

namespace {

std::vector<std::string> record(host::TableSource& source, uint32_t index)
{
    std::vector<std::string> values;
    EXPECT_TRUE(source.read_record(index, values));
    return values;
}

// The sample table written through pxlib reads back field for field.
TEST(TableSourceTest, ParadoxSampleTableReadsBack)
{
    testing_support::TestPrefix prefix;
    const std::string path = prefix.path() + "/customer.db";
    std::string error;
    ASSERT_TRUE(host::write_sample_paradox(path, 500, 9, error)) << error;
    auto table = host::open_table(path, error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->record_count(), 500u);
    ASSERT_EQ(table->fields().size(), 5u);
    EXPECT_EQ(table->fields()[1].name, "Name");
    EXPECT_EQ(table->fields()[0].kind, host::FieldKind::Number);
    EXPECT_EQ(table->fields()[1].kind, host::FieldKind::Text);
    for (uint32_t i : {0u, 1u, 250u, 499u})
        EXPECT_EQ(record(*table, i), host::sample_record(i, 9)) << "record " << i;
    std::vector<std::string> values;
    EXPECT_FALSE(table->read_record(500, values));
}

TEST(TableSourceTest, SampleTableIsTheSameForTheSameSeed)
{
    EXPECT_EQ(host::sample_record(42, 1), host::sample_record(42, 1));
    EXPECT_NE(host::sample_record(42, 1), host::sample_record(42, 2));
    EXPECT_EQ(host::sample_record(41, 1)[0], "42");
}

TEST(TableSourceTest, CsvQuotesLineBreaksAndNumbers)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("t.csv", "Name,Amount,Note\r\n\"Smith, John\",12.5,\"say \"\"hi\"\"\"\nadams,7,\"two\nlines\"\n\nx,-3,\n");
    std::string error;
    auto table = host::open_table(prefix.path() + "/t.csv", error);
    ASSERT_TRUE(table) << error;
    ASSERT_EQ(table->record_count(), 3u);
    EXPECT_EQ(record(*table, 0), (std::vector<std::string> {"Smith, John", "12.5", "say \"hi\""}));
    EXPECT_EQ(record(*table, 1), (std::vector<std::string> {"adams", "7", "two\nlines"}));
    EXPECT_EQ(record(*table, 2), (std::vector<std::string> {"x", "-3", ""}));
    EXPECT_EQ(table->fields()[0].kind, host::FieldKind::Text);
    EXPECT_EQ(table->fields()[1].kind, host::FieldKind::Number);
    EXPECT_EQ(table->find_field("AMOUNT"), 1);
    EXPECT_EQ(table->find_field("missing"), -1);
}

TEST(TableSourceTest, SqliteTableByNameOrTheFirst)
{
    testing_support::TestPrefix prefix;
    const std::string path = prefix.path() + "/t.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE people (name TEXT, age INTEGER); INSERT INTO people VALUES ('Ann', 30), ('bob', NULL);"
                           "CREATE TABLE other (x TEXT); INSERT INTO other VALUES ('only');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string error;
    auto first = host::open_table(path, error);
    ASSERT_TRUE(first) << error;
    ASSERT_EQ(first->record_count(), 2u);
    EXPECT_EQ(record(*first, 1), (std::vector<std::string> {"bob", ""}));
    EXPECT_EQ(first->fields()[1].kind, host::FieldKind::Number);
    auto other = host::open_table(path + "#other", error);
    ASSERT_TRUE(other) << error;
    EXPECT_EQ(record(*other, 0), (std::vector<std::string> {"only"}));
    EXPECT_FALSE(host::open_table(path + "#nothing", error));
    EXPECT_NE(error, "");
}

// CSV files and SQLite databases hold UTF-8; the host reads code page 1252.
// A CSV file in code page 1252 reads as it is; a character the code page
// lacks reads as '?'.
TEST(TableSourceTest, StoredUtf8ReadsAsCodePage1252)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("utf8.csv", "City,Name\nK\xc3\xb6ln,Zo\xc3\xab \xe2\x82\xac\n\xe6\x9d\xb1,x\n");
    prefix.write_file("ansi.csv", "City\nK\xf6ln\n");
    std::string error;
    auto utf8 = host::open_table(prefix.path() + "/utf8.csv", error);
    ASSERT_TRUE(utf8) << error;
    EXPECT_EQ(record(*utf8, 0), (std::vector<std::string> {"K\xf6ln", "Zo\xeb \x80"}));
    EXPECT_EQ(record(*utf8, 1), (std::vector<std::string> {"?", "x"}));
    auto ansi = host::open_table(prefix.path() + "/ansi.csv", error);
    ASSERT_TRUE(ansi) << error;
    EXPECT_EQ(record(*ansi, 0), (std::vector<std::string> {"K\xf6ln"}));

    const std::string path = prefix.path() + "/t.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t (city TEXT); INSERT INTO t VALUES ('K\xc3\xb6ln'), ('Berlin');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto sqlite = host::open_table(path, error);
    ASSERT_TRUE(sqlite) << error;
    EXPECT_EQ(record(*sqlite, 0), (std::vector<std::string> {"K\xf6ln"}));
    // A search text from the dialog (code page 1252) finds the stored UTF-8.
    auto order = sqlite->make_order(0);
    ASSERT_TRUE(order);
    EXPECT_EQ(order->lower_bound("K\xf6"), 1u);
    EXPECT_EQ(order->match_end("K\xf6"), 2u);
}

TEST(TableSourceTest, FilesThatAreNoTableAreRefused)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("junk.db", std::string(3000, 'x'));
    std::string error;
    EXPECT_FALSE(host::open_table(prefix.path() + "/junk.db", error));
    EXPECT_NE(error.find("junk.db"), std::string::npos);
    EXPECT_FALSE(host::open_table(prefix.path() + "/missing.csv", error));
}

} // namespace

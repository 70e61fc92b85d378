// What the host keeps in the prefix's cache: a file's sorted indexes and a
// Paradox table's map of blocks. A cached index must answer as the index
// built in memory does; a changed table, a damaged file or one of another
// table must never be believed; and a cache file is replaced only when it
// is a regular file.
#include "host/CacheFile.h"
#include "host/IndexedOrder.h"
#include "host/SampleTable.h"
#include "host/TableCopy.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using Records = std::vector<std::vector<std::string>>;

const host::TableIndex* index_of(host::TableOrder& order)
{
    auto* indexed = dynamic_cast<host::IndexedOrder*>(&order);
    return indexed ? indexed->index() : nullptr;
}

// The cached index against the index built in memory from the same records.
void expect_same_index(const host::TableIndex& cached, const host::TableIndex& built)
{
    ASSERT_EQ(cached.size(), built.size());
    for (uint32_t i = 0; i < built.size(); ++i)
        ASSERT_EQ(cached.record_at(i), built.record_at(i)) << "position " << i;
    for (const char* probe : {"", "a", "PAR", "parker, z", "Zimmer", "zz", "\xFF"}) {
        EXPECT_EQ(cached.lower_bound(probe), built.lower_bound(probe)) << probe;
        EXPECT_EQ(cached.match_end(probe), built.match_end(probe)) << probe;
    }
}

TEST(TableCacheTest, AParadoxTableOpensTheSecondTimeFromTheCache)
{
    testing_support::TestPrefix prefix;
    const std::string path = prefix.path() + "/customer.db";
    std::string error;
    ASSERT_TRUE(host::write_sample_paradox(path, 1500, 4, error)) << error;
    auto first = host::open_table(path, error);
    ASSERT_TRUE(first) << error;
    auto built_order = first->make_order(1);
    ASSERT_FALSE(index_of(*built_order)->is_mapped());

    auto second = host::open_table(path, error);
    ASSERT_TRUE(second) << error;
    auto cached_order = second->make_order(1);
    ASSERT_TRUE(index_of(*cached_order)->is_mapped());
    host::TableIndex reference(*host::generated_table(1500, 4), 1);
    expect_same_index(*index_of(*cached_order), reference);
    // The records come through the cached map of blocks as they were written.
    for (uint32_t r : {0u, 33u, 1499u}) {
        std::vector<std::string> values;
        ASSERT_TRUE(second->read_record(r, values));
        EXPECT_EQ(values, host::sample_record(r, 4)) << "record " << r;
    }
}

// A CSV field as a writer would quote it.
std::string csv_field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// A CSV table is read where its records lie, by offsets found in one pass
// on the first open and kept in the cache: both opens must read every
// record as the texts written, quoted line breaks, blank lines between
// records and UTF-8 included, and type the same fields as numbers.
TEST(TableCacheTest, ACsvTableReadsItsRecordsWhereTheyLie)
{
    testing_support::TestPrefix prefix;
    const std::vector<std::string> notes {"plain", "two\nlines", "crlf\r\ninside, and \"quotes\"", "", "\r\n\r\n", "K\xc3\xb6ln"};
    std::string file = "Name,Amount,Note\r\n";
    Records expected;
    for (int r = 0; r < 500; ++r) {
        const std::string name = "name " + std::to_string(r * 7919 % 500);
        const std::string amount = std::to_string(r % 37) + (r % 3 ? ".5" : "");
        const std::string& note = notes[static_cast<size_t>(r) % notes.size()];
        file += csv_field(name) + "," + amount + "," + csv_field(note) + (r % 2 ? "\n" : "\r\n");
        if (r % 50 == 0)
            file += "\n"; // a blank line holds no record
        expected.push_back({name, amount, note == "K\xc3\xb6ln" ? "K\xf6ln" : note});
    }
    expected.push_back({"short", "1", ""}); // a record missing a field, the last line without a break
    file += "short,1";
    prefix.write_file("t.csv", file);
    const std::string path = prefix.path() + "/t.csv";

    for (const char* open : {"first (one pass over the file)", "second (the cached offsets)"}) {
        std::string error;
        auto table = host::open_table(path, error);
        ASSERT_TRUE(table) << error;
        ASSERT_EQ(table->record_count(), expected.size()) << open;
        EXPECT_EQ(table->fields()[0].kind, host::FieldKind::Text) << open;
        EXPECT_EQ(table->fields()[1].kind, host::FieldKind::Number) << open;
        EXPECT_EQ(table->fields()[2].kind, host::FieldKind::Text) << open;
        std::vector<std::string> values;
        for (uint32_t r = 0; r < expected.size(); ++r) {
            ASSERT_TRUE(table->read_record(r, values)) << open;
            ASSERT_EQ(values, expected[r]) << open << ", record " << r;
        }
        EXPECT_FALSE(table->read_record(static_cast<uint32_t>(expected.size()), values)) << open;
        EXPECT_TRUE(std::filesystem::is_regular_file(host::cache_file_path(host::file_identity(path), "records"))) << open;
    }
}

// A table written again (another size or time) is indexed again; the old
// index would give positions of records that are not there.
TEST(TableCacheTest, AChangedTableIsIndexedAgain)
{
    testing_support::TestPrefix prefix;
    const std::string path = prefix.path() + "/t.csv";
    prefix.write_file("t.csv", "Name\nbeta\nalpha\n");
    std::string error;
    auto before = host::open_table(path, error);
    ASSERT_TRUE(before) << error;
    ASSERT_EQ(before->make_order(0)->lower_bound("b"), 1u);
    prefix.write_file("t.csv", "Name\nbeta\nalpha\naardvark\nbat\n");
    auto after = host::open_table(path, error);
    ASSERT_TRUE(after) << error;
    auto order = after->make_order(0);
    EXPECT_EQ(order->size(), 4u);
    EXPECT_EQ(order->lower_bound("b"), 2u);
    Records page;
    ASSERT_TRUE(order->read(0, 4, page));
    EXPECT_EQ(page, (Records {{"aardvark"}, {"alpha"}, {"bat"}, {"beta"}}));
}

class CacheFileTest : public testing::Test {
protected:
    std::string write(const std::string& identity, const std::string& payload)
    {
        host::CacheWriter writer(m_path, identity);
        EXPECT_TRUE(writer.append(payload.data(), payload.size()));
        EXPECT_TRUE(writer.commit());
        return m_path;
    }

    testing_support::TestPrefix m_prefix;
    std::string m_path = m_prefix.path() + "/cache/tables/x";
};

TEST_F(CacheFileTest, APayloadReadsBackOnlyUnderItsIdentity)
{
    write("table\n1\n2", "payload bytes");
    host::CacheMapping same, other, changed;
    ASSERT_TRUE(same.open(m_path, "table\n1\n2"));
    EXPECT_EQ(same.payload(), "payload bytes");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(same.payload().data()) % 8, 0u);
    EXPECT_FALSE(other.open(m_path, "table\n1\n3"));
    EXPECT_FALSE(changed.open(m_path, "table\n1"));
}

TEST_F(CacheFileTest, ADamagedFileReadsAsMissing)
{
    write("id", std::string(100, 'k'));
    for (const std::string damage : {"truncated", "extended", "magic"}) {
        write("id", std::string(100, 'k'));
        std::string bytes = m_prefix.read_file("cache/tables/x");
        if (damage == "truncated")
            bytes.resize(bytes.size() - 10);
        else if (damage == "extended")
            bytes += "more";
        else
            bytes[0] = 'X';
        m_prefix.write_file("cache/tables/x", bytes);
        host::CacheMapping mapping;
        EXPECT_FALSE(mapping.open(m_path, "id")) << damage;
    }
}

// Something else where the cache file would go (a folder, a link to the
// user's file) is never replaced, and no temporary file is left behind.
TEST_F(CacheFileTest, ATargetThatIsNoRegularFileIsNeverReplaced)
{
    std::filesystem::create_directories(m_path);
    {
        host::CacheWriter writer(m_path, "id");
        EXPECT_TRUE(writer.append("x", 1));
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_TRUE(std::filesystem::is_directory(m_path));
    std::filesystem::remove(m_path);
    m_prefix.write_file("precious", "mine");
    std::filesystem::create_symlink(m_prefix.path() + "/precious", m_path);
    {
        host::CacheWriter writer(m_path, "id");
        EXPECT_TRUE(writer.append("x", 1));
        EXPECT_FALSE(writer.commit());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(m_path));
    EXPECT_EQ(m_prefix.read_file("precious"), "mine");
    host::CacheMapping mapping;
    EXPECT_FALSE(mapping.open(m_path, "id"));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_prefix.path() + "/cache/tables"))
        files += entry.path().filename() != "x";
    EXPECT_EQ(files, 0u) << "a temporary file was left";
}

// The one-pass writer against pxlib's own insertion, record by record: the
// data blocks byte for byte, and pxlib reads the counts back.
TEST(SampleParadoxTest, TheDataBlocksAreWhatPxlibWouldWrite)
{
    testing_support::TestPrefix prefix;
    const std::string fast = prefix.path() + "/fast.db", slow = prefix.path() + "/slow.db";
    std::string error;
    ASSERT_TRUE(host::write_sample_paradox(fast, 100, 2, error)) << error;
    ASSERT_TRUE(host::write_sample_paradox(slow, 0, 2, error)) << error;
    pxdoc_t* doc = PX_new();
    ASSERT_EQ(PX_open_file(doc, slow.c_str()), 0);
    std::vector<std::string> values;
    for (uint32_t i = 0; i < 100; ++i) {
        host::sample_record(i, 2, values);
        pxval_t cells[5] {};
        pxval_t* pointers[5] {};
        const char types[5] = {pxfLong, pxfAlpha, pxfAlpha, pxfAlpha, pxfNumber};
        for (int k = 0; k < 5; ++k) {
            cells[k].type = types[k];
            pointers[k] = &cells[k];
        }
        cells[0].value.lval = std::stol(values[0]);
        for (int k : {1, 2, 3}) {
            cells[k].value.str.val = values[k].data();
            cells[k].value.str.len = static_cast<int>(values[k].size());
        }
        cells[4].value.dval = std::stod(values[4]);
        ASSERT_GE(PX_insert_record(doc, pointers), 0);
    }
    PX_close(doc);
    PX_delete(doc);
    const std::string fast_bytes = prefix.read_file("fast.db"), slow_bytes = prefix.read_file("slow.db");
    ASSERT_EQ(fast_bytes.size(), slow_bytes.size());
    const size_t header = 2048;
    EXPECT_TRUE(fast_bytes.compare(header, std::string::npos, slow_bytes, header, std::string::npos) == 0);
    // The header fields the blocks change.
    EXPECT_EQ(fast_bytes.substr(0, 0x12), slow_bytes.substr(0, 0x12));
    pxdoc_t* reader = PX_new();
    ASSERT_EQ(PX_open_file(reader, fast.c_str()), 0);
    EXPECT_EQ(PX_get_num_records(reader), 100);
    PX_close(reader);
    PX_delete(reader);
}

// A file table's source, counting how often each record is read (any of
// the ways a source reads), the rest passed through.
class CountingSource : public host::TableSource {
public:
    explicit CountingSource(std::unique_ptr<host::TableSource> inner)
        : m_inner(std::move(inner))
        , m_reads(m_inner->record_count())
    {
    }
    const std::vector<host::TableField>& fields() const override { return m_inner->fields(); }
    uint32_t record_count() const override { return m_inner->record_count(); }
    bool read_record(uint32_t record, std::vector<std::string>& values) override
    {
        count(record);
        return m_inner->read_record(record, values);
    }
    bool read_field(uint32_t record, size_t field, std::string& value) override
    {
        count(record);
        return m_inner->read_field(record, field, value);
    }
    bool read_fields(uint32_t record, std::span<const size_t> fields, std::vector<std::string>& values) override
    {
        count(record);
        return m_inner->read_fields(record, fields, values);
    }
    std::string identity() const override { return m_inner->identity(); }
    // The records read other than once since the last call.
    std::vector<uint32_t> not_read_once()
    {
        std::vector<uint32_t> records;
        for (uint32_t r = 0; r < m_reads.size(); ++r)
            if (m_reads[r] != 1)
                records.push_back(r);
        std::fill(m_reads.begin(), m_reads.end(), 0);
        return records;
    }

private:
    void count(uint32_t record)
    {
        if (record < m_reads.size())
            ++m_reads[record];
    }
    std::unique_ptr<host::TableSource> m_inner;
    std::vector<int> m_reads;
};

// The searchable fields of a file table are indexed from one pass over
// its records: each record is read once for all of them (a CSV record
// parsed once), and each field's index is its own, as a build of that
// field alone sorts it. Where the cache cannot be written the indexes
// built ahead still serve the orders, without a second pass.
TEST(TableCacheTest, TheSearchableFieldsAreIndexedInOnePass)
{
    const auto reference = host::generated_table(700, 6);
    for (auto [name, format] : {std::pair {"t.db", host::TableFormat::Paradox}, std::pair {"t.csv", host::TableFormat::Csv}})
        for (bool cache_writable : {true, false}) {
            SCOPED_TRACE(std::string(name) + (cache_writable ? "" : ", the cache cannot be written"));
            testing_support::TestPrefix prefix;
            if (!cache_writable)
                prefix.write_file("cache", "a file where the cache's folder would be");
            const std::string path = prefix.path() + "/" + name;
            std::string error;
            ASSERT_TRUE(host::write_sample_table(path, format, 700, 6, error)) << error;
            auto opened = host::open_table(path, error);
            ASSERT_TRUE(opened) << error;
            CountingSource table(std::move(opened));
            table.not_read_once();
            table.prepare_orders({1, 2, 1, -1, 99});
            EXPECT_EQ(table.not_read_once(), std::vector<uint32_t> {});
            for (int field : {1, 2}) {
                auto order = table.make_order(field);
                const host::TableIndex* index = index_of(*order);
                ASSERT_TRUE(index);
                EXPECT_EQ(index->is_mapped(), cache_writable) << "field " << field;
                expect_same_index(*index, host::TableIndex(*reference, static_cast<size_t>(field)));
            }
            EXPECT_EQ(table.not_read_once().size(), 700u) << "the orders read no record again";
        }
}

// A Paradox table's records read in any order: in stored order (a block
// read whole), on their own (a page in a field's order), and the two mixed
// (a record on its own between records of one block, then the next one).
TEST(TableCacheTest, AParadoxTableReadsItsRecordsInAnyOrder)
{
    testing_support::TestPrefix prefix;
    const std::string path = prefix.path() + "/customer.db";
    std::string error;
    ASSERT_TRUE(host::write_sample_paradox(path, 900, 3, error)) << error;
    auto table = host::open_table(path, error);
    ASSERT_TRUE(table) << error;
    std::vector<uint32_t> stored(900), reversed(900), mixed;
    for (uint32_t r = 0; r < 900; ++r) {
        stored[r] = r;
        reversed[r] = 899 - r;
    }
    for (uint32_t r = 0; r < 900; r += 7)
        mixed.insert(mixed.end(), {r, (r * 389) % 900, r + 1 < 900 ? r + 1 : 0});
    for (const auto& [name, records] : {std::pair {"stored", stored}, std::pair {"reversed", reversed}, std::pair {"mixed", mixed}}) {
        SCOPED_TRACE(name);
        std::vector<std::string> values, field;
        for (uint32_t r : records) {
            ASSERT_TRUE(table->read_record(r, values));
            ASSERT_EQ(values, host::sample_record(r, 3)) << "record " << r;
            ASSERT_TRUE(table->read_field(r, 1, field.emplace_back()));
            ASSERT_EQ(field.back(), values[1]) << "record " << r;
        }
    }
    std::vector<std::string> values;
    EXPECT_FALSE(table->read_record(900, values));
}

// make-table's formats hold the same records.
TEST(TableCopyTest, EveryFormatHoldsTheSameRecords)
{
    testing_support::TestPrefix prefix;
    std::string error;
    for (auto [name, format] : {std::pair {"t.db", host::TableFormat::Paradox}, std::pair {"t.csv", host::TableFormat::Csv},
                                std::pair {"t.sqlite", host::TableFormat::Sqlite}}) {
        const std::string path = prefix.path() + "/" + name;
        ASSERT_TRUE(host::write_sample_table(path, format, 300, 5, error)) << error;
        auto table = host::open_table(path, error);
        ASSERT_TRUE(table) << name << ": " << error;
        ASSERT_EQ(table->fields().size(), 5u) << name;
        EXPECT_EQ(table->fields()[4].kind, host::FieldKind::Number) << name;
        auto order = table->make_order(-1);
        ASSERT_EQ(order->size(), 300u) << name;
        Records records;
        ASSERT_TRUE(order->read(0, 300, records));
        for (uint32_t r : {0u, 150u, 299u})
            EXPECT_EQ(records.at(r), host::sample_record(r, 5)) << name << " record " << r;
    }
}

} // namespace

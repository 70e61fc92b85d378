// The sorted index against a trivially correct reference: every record's
// folded key, sorted stably with std::stable_sort, searched linearly.
#include "host/SampleTable.h"
#include "host/TableIndex.h"
#include "host/MemoryTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

std::string fold(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

struct Reference {
    std::vector<uint32_t> order;
    std::vector<std::string> keys; // by record
    bool numeric;

    Reference(host::TableSource& source, size_t field)
        : numeric(source.fields()[field].kind == host::FieldKind::Number)
    {
        std::string value;
        for (uint32_t r = 0; r < source.record_count(); ++r) {
            source.read_field(r, field, value);
            keys.push_back(fold(value));
            order.push_back(r);
        }
        std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return less(keys[a], keys[b]); });
    }
    bool less(const std::string& a, const std::string& b) const
    {
        return numeric ? std::strtod(a.c_str(), nullptr) < std::strtod(b.c_str(), nullptr) : a < b;
    }
    uint32_t lower_bound(const std::string& value) const
    {
        for (uint32_t i = 0; i < order.size(); ++i)
            if (!less(keys[order[i]], fold(value)))
                return i;
        return static_cast<uint32_t>(order.size());
    }
    uint32_t match_end(const std::string& value) const
    {
        uint32_t i = lower_bound(value);
        while (i < order.size() && matches(keys[order[i]], fold(value)))
            ++i;
        return i;
    }
    bool matches(const std::string& key, const std::string& value) const
    {
        return numeric ? std::strtod(key.c_str(), nullptr) == std::strtod(value.c_str(), nullptr) : key.starts_with(value);
    }
};

void expect_same_order(host::TableSource& source, size_t field, const std::vector<std::string>& searches)
{
    host::TableIndex index(source, field);
    Reference reference(source, field);
    ASSERT_EQ(index.size(), reference.order.size());
    for (uint32_t i = 0; i < index.size(); ++i)
        ASSERT_EQ(index.record_at(i), reference.order[i]) << "position " << i;
    for (const std::string& search : searches) {
        EXPECT_EQ(index.lower_bound(search), reference.lower_bound(search)) << '"' << search << '"';
        EXPECT_EQ(index.match_end(search), reference.match_end(search)) << '"' << search << '"';
    }
}

// The sample table: names that share long beginnings, cities that repeat
// (equal keys keep the table's order), numbers by value.
TEST(TableIndexTest, SampleTableFieldsSortAsTheReference)
{
    auto source = host::generated_table(3000, 7);
    const std::vector<std::string> names = {"", "a", "par", "PARKER, ALICE", "parker, alice k.", "zz", "Zimmer, Zoe Z.",
                                            "Abbott, Clara G.x", "m"};
    expect_same_order(*source, 1, names);
    expect_same_order(*source, 2, {"", "paris", "P", "Zurich", "zzz", "Lo"});
    expect_same_order(*source, 4, {"", "0", "5000", "9999.99", "-1", "123.45", "x"});
    expect_same_order(*source, 0, {"1", "3000", "3001", "1500"});
}

// Keys longer than the sort's 16-byte words, equal up to their ends, and
// case variants: case is ignored, ties keep the table's order.
TEST(TableIndexTest, LongKeysAndCaseVariants)
{
    host::MemoryTable table({{"Text", host::FieldKind::Text}});
    for (const char* value : {"abcdefghijklmnopqrstuvwxyz2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1", "abcdefghijklmnop", "ABCDEFGHIJKLMNOP",
                              "abcdefghijklmnopq", "b", "B", "", "abcdefghijklmnopqrstuvwxyz1", "a"})
        table.add_record({value});
    expect_same_order(table, 0, {"abcdefghijklmnop", "ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopqrstuvwxyz", "b", "c", ""});
}

// The reference comparison can fail: a reversed table does not match the
// index of the table.
TEST(TableIndexTest, TheComparisonSeesAWrongOrder)
{
    auto source = host::generated_table(200, 3);
    host::TableIndex index(*source, 1);
    Reference reference(*source, 1);
    std::reverse(reference.order.begin(), reference.order.end());
    bool differs = false;
    for (uint32_t i = 0; i < index.size(); ++i)
        differs = differs || index.record_at(i) != reference.order[i];
    EXPECT_TRUE(differs);
}

} // namespace

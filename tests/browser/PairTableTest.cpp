#include "quillbox/browser/PairTable.h"

#include <gtest/gtest.h>

namespace {

using quillbox::PairTable;
using quillbox::TextString;

TEST(PairTableTest, DropsPairsOnceFull)
{
    PairTable table(2);
    EXPECT_TRUE(table.add(TextString("a"), TextString("1")));
    EXPECT_TRUE(table.add(TextString("b"), TextString("2")));
    EXPECT_FALSE(table.add(TextString("c"), TextString("3")));
    EXPECT_EQ(table.count(), 2);
    EXPECT_STREQ(table.at(1).name.c_str(), "b");
    EXPECT_EQ(table.find_slot(2), nullptr);
    EXPECT_EQ(table.find_slot(-1), nullptr);
}

TEST(PairTableTest, ClearingKeepsTheSlotsTextsButNoPairs)
{
    PairTable table(3);
    table.add(TextString("a"), TextString("1"));
    table.clear();
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.find_slot(0), nullptr);
    EXPECT_STREQ(table.at(0).name.c_str(), "a");
}

TEST(PairTableTest, ACaseInsensitiveTableComparesIgnoringCaseAlsoAfterSwaps)
{
    PairTable table(2, PairTable::Case::Insensitive);
    table.add(TextString("WORK:"), TextString("C:\\Work"));
    table.add(TextString("PRIV:"), TextString("C:\\Priv"));
    table.swap(0, 1);
    EXPECT_EQ(table.at(0).name.compare("priv:"), 0);
    EXPECT_EQ(table.at(1).value.compare("c:\\WORK"), 0);
}

} // namespace

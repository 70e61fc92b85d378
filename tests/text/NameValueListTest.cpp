// NameValueList: byte order of names, newest first among equal names, and
// what find and detach reach.
#include "quillbox/text/NameValueList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using quillbox::NameValueList;
using quillbox::TextString;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairs_of(const NameValueList& list)
{
    Pairs pairs;
    NameValueList::Walk walk(list);
    TextString name;
    TextString value;
    while (walk.next(name, value))
        pairs.emplace_back(name.c_str(), value.c_str());
    return pairs;
}

} // namespace

class NameValueListTest : public testing::Test {
protected:
    void SetUp() override
    {
        list.add("b", "1");
        list.add("a", "2");
        list.add("b", "3");
        list.add("B", "4");
    }
    NameValueList list;
};

TEST_F(NameValueListTest, OrderedByBytesNewestFirst)
{
    EXPECT_EQ(pairs_of(list), (Pairs{{"B", "4"}, {"a", "2"}, {"b", "3"}, {"b", "1"}}));
    EXPECT_EQ(list.size(), 4);
}

TEST_F(NameValueListTest, FindReachesTheNewestAndIgnoresNoCase)
{
    ASSERT_NE(list.find("b"), nullptr);
    EXPECT_STREQ(list.find("b")->c_str(), "3");
    EXPECT_EQ(list.find("A"), nullptr);
    EXPECT_EQ(list.find("bb"), nullptr);
    EXPECT_EQ(list.find(nullptr), nullptr);
}

TEST_F(NameValueListTest, DetachRemovesTheFirstEqualOnly)
{
    EXPECT_TRUE(list.detach("b"));
    EXPECT_EQ(pairs_of(list), (Pairs{{"B", "4"}, {"a", "2"}, {"b", "1"}}));
    EXPECT_STREQ(list.find("b")->c_str(), "1");
    EXPECT_FALSE(list.detach("A"));
    EXPECT_EQ(list.size(), 3);
}

TEST_F(NameValueListTest, SetByDetachThenAddKeepsOneEntry)
{
    list.clear();
    for (const char* value : {"x", "y", "z"}) {
        list.detach("Name");
        list.add("Name", value);
    }
    EXPECT_EQ(pairs_of(list), (Pairs{{"Name", "z"}}));
}

TEST(NameValueList, StrcmpOrderingOfNames)
{
    NameValueList list;
    for (const char* name : {"ab", "a", "\xe4", "Z", "_", "", "abc"})
        list.add(name, "");
    Pairs expected;
    for (const char* name : {"", "Z", "_", "a", "ab", "abc", "\xe4"})
        expected.emplace_back(name, "");
    EXPECT_EQ(pairs_of(list), expected);
}

TEST(NameValueList, ElementsAreCopies)
{
    NameValueList list;
    TextString name("key");
    TextString value("before");
    list.add(name, value);
    value = "after";
    name.append("!");
    EXPECT_STREQ(list.find("key")->c_str(), "before");
    *list.find("key") = "changed";
    EXPECT_STREQ(list.begin()->second.c_str(), "changed");
}

TEST(NameValueList, ManyEntriesStayOrdered)
{
    NameValueList list;
    for (int i = 9999; i >= 0; --i) {
        char name[16];
        std::snprintf(name, sizeof name, "m%05d", (i * 7919) % 10000);
        list.add(name, name);
    }
    EXPECT_EQ(list.size(), 10000);
    std::string previous;
    for (const auto& [name, value] : list) {
        EXPECT_LT(previous, std::string(name.c_str()));
        previous = name.c_str();
    }
    EXPECT_STREQ(list.find("m04242")->c_str(), "m04242");
}

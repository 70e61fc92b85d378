#include "quillbox/dialogs/select/PropertyTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quillbox::PropertyTable;
using quillbox::TextString;

struct Parsed {
    std::string label;
    int state;
    bool operator==(const Parsed&) const = default;
};

std::vector<Parsed> parse(const char* lines)
{
    PropertyTable table {TextString(lines)};
    table.parse(TextString(lines));
    std::vector<Parsed> properties;
    for (int16_t i = 0; i < table.count(); ++i)
        properties.push_back({table.label(i).c_str(), table.state(i)});
    return properties;
}

struct ParseCase {
    const char* id;
    const char* lines;
    std::vector<Parsed> properties;
};

class PropertyParseTest : public testing::TestWithParam<ParseCase> { };

TEST_P(PropertyParseTest, LabelBeforeTheLastCommaCheckedWhenTheLineEndsInOne)
{
    EXPECT_EQ(parse(GetParam().lines), GetParam().properties);
}

INSTANTIATE_TEST_SUITE_P(Lines, PropertyParseTest,
    testing::Values(ParseCase {"label_keeps_inner_commas", "a,b,1", {{"a,b", 1}}},
                    ParseCase {"other_state_text_is_unchecked", "x,yes", {{"x", 0}}},
                    ParseCase {"only_the_last_character_counts", "x,01\ny,10\nz,true1", {{"x", 1}, {"y", 0}, {"z", 1}}},
                    ParseCase {"no_comma_empty_label_unchecked", "plain1", {{"", 0}}},
                    ParseCase {"empty_label", ",1", {{"", 1}}},
                    ParseCase {"comma_last_is_unchecked", "a,", {{"a", 0}}},
                    ParseCase {"runs_of_line_feeds_count_once", "\n\na,1\n\n\nb,0", {{"a", 1}, {"b", 0}}},
                    ParseCase {"trailing_line_feed_adds_an_empty_line", "a,1\n", {{"a", 1}, {"", 0}}},
                    ParseCase {"empty_text_no_properties", "", {}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(PropertyTableTest, ResultWritesZeroOrOneInTheInputOrder)
{
    const char* lines = "b,yes\na,b,1\n,1";
    PropertyTable table {TextString(lines)};
    table.parse(TextString(lines));
    EXPECT_STREQ(table.result().c_str(), "b,0\na,b,1\n,1");
    table.set_state(0, 7);
    EXPECT_STREQ(table.result().c_str(), "b,1\na,b,1\n,1");
    table.set_all(0);
    EXPECT_STREQ(table.result().c_str(), "b,0\na,b,0\n,0");
}

TEST(PropertyTableTest, EmptyTableHasAnEmptyResult)
{
    PropertyTable table {TextString("")};
    EXPECT_STREQ(table.result().c_str(), "");
    EXPECT_EQ(table.last_page(), 0);
}

// count -> last page, and what the last page holds in its first and last box.
struct PageCase {
    int count;
    int last_page;
    int first_on_last;
    int box_13_on_last;
};

TEST(PropertyTableTest, PagesOfFourteen)
{
    for (PageCase c : {PageCase {1, 0, 0, -1}, PageCase {14, 0, 0, 13}, PageCase {15, 1, 14, -1},
                       PageCase {28, 1, 14, 27}, PageCase {29, 2, 28, -1}}) {
        std::string lines;
        for (int i = 0; i < c.count; ++i)
            lines += (i ? "\n" : "") + std::to_string(i) + ",0";
        PropertyTable table {TextString(lines.c_str())};
        table.parse(TextString(lines.c_str()));
        ASSERT_EQ(table.count(), c.count);
        EXPECT_EQ(table.last_page(), c.last_page) << c.count;
        EXPECT_FALSE(table.previous_page());
        while (table.next_page()) { }
        EXPECT_EQ(table.page(), c.last_page);
        EXPECT_EQ(table.index_on_page(0), c.first_on_last) << c.count;
        EXPECT_EQ(table.index_on_page(13), c.box_13_on_last) << c.count;
        EXPECT_EQ(table.index_on_page(14), -1);
        EXPECT_EQ(table.index_on_page(-1), -1);
        EXPECT_FALSE(table.next_page());
    }
}

} // namespace

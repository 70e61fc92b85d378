// Column definitions as QBTABLELOOKUP reads them, the tab stops of the
// column layout, the template choice and the normalisation of the host's
// lines.
#include "quillbox/dialogs/lookup/ColumnTable.h"
#include "quillbox/dialogs/lookup/FieldWalk.h"
#include "quillbox/dialogs/lookup/LookupDialog.h"
#include "quillbox/dialogs/lookup/LookupTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quillbox::ColumnTable;
using quillbox::TextString;

std::vector<std::string> walk(const char* text)
{
    std::vector<std::string> fields;
    quillbox::FieldWalk fields_of(text);
    TextString field;
    while (fields_of.next(field))
        fields.push_back(field.c_str());
    return fields;
}

TEST(FieldWalkTest, EmptyFieldsKeepTheirPlace)
{
    using Fields = std::vector<std::string>;
    EXPECT_EQ(walk("a\t\tb"), (Fields {"a", "", "b"}));
    EXPECT_EQ(walk("\ta"), (Fields {"", "a"}));
    EXPECT_EQ(walk("a\t"), (Fields {"a", ""}));
    EXPECT_EQ(walk(""), Fields {});
    EXPECT_EQ(walk(nullptr), Fields {});
    EXPECT_EQ(walk("\t"), (Fields {"", ""}));
}

std::vector<int16_t> stops(const char* definitions, const char* key)
{
    return ColumnTable(definitions).tab_stops(TextString(key));
}

TEST(ColumnTableTest, EmptyWidthsShareTheList)
{
    ColumnTable table("A\t\tx\tFirst\nB\t\t\tSecond\nC\t\tx\tThird");
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(table.column(0).width, 33);
    EXPECT_EQ(std::string(table.column(1).label.c_str()), "Second");
    EXPECT_TRUE(table.column(1).search_mark.empty());
    EXPECT_EQ(stops("A\t\tx\tFirst\nB\t\t\tSecond\nC\t\tx\tThird", "A"), (std::vector<int16_t> {98, 196, 295}));
}

TEST(ColumnTableTest, TrailingLineFeedAddsAnEmptyColumn)
{
    ColumnTable table("A\t\tx\tFirst\nB\t\t\tSecond\nC\t\tx\tThird\n");
    ASSERT_EQ(table.count(), 4);
    EXPECT_EQ(table.column(3).width, 25);
    EXPECT_TRUE(table.column(3).field_name.empty());
}

// Empty lines between columns are counted but not read: the entries left
// over are empty columns of width 0 at the end.
TEST(ColumnTableTest, EmptyLinesBetweenColumns)
{
    ColumnTable table("A\t\tx\tFirst\n\nB\t\tx\tSecond");
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(std::string(table.column(1).field_name.c_str()), "B");
    EXPECT_EQ(table.column(1).width, 33);
    EXPECT_EQ(table.column(2).width, 0);
}

TEST(ColumnTableTest, TheKeyColumnComesFirst)
{
    const char* definitions = "A\t20\tx\tFirst\nB\t30\tx\tSecond\nC\t50\tx\tThird";
    ColumnTable table(definitions);
    EXPECT_EQ(table.display_order(TextString("c")), (std::vector<int16_t> {2, 0, 1}));
    EXPECT_EQ(stops(definitions, "c"), (std::vector<int16_t> {149, 208, 298}));
    // No column of that name: the definition order, and column 1 as key.
    EXPECT_EQ(table.display_order(TextString("none")), (std::vector<int16_t> {0, 1, 2}));
    EXPECT_EQ(table.key_column(TextString("none")), 1);
    EXPECT_EQ(table.find_label(TextString("THIRD")), 2);
}

TEST(ColumnTableTest, WidthsReadAsNumbersAndColumnsStopAtTwelve)
{
    ColumnTable table("A\t  40xyz\tx\tFirst\nB\tabc\tx\tSecond");
    EXPECT_EQ(table.column(0).width, 40);
    EXPECT_EQ(table.column(1).width, 0);
    std::string many;
    for (int i = 0; i < 20; ++i)
        many += "F" + std::to_string(i) + "\t\tx\tL\n";
    ColumnTable limited(many.c_str());
    EXPECT_EQ(limited.count(), 12);
    EXPECT_EQ(limited.tab_stops(TextString("F0")).size(), 12u);
    EXPECT_EQ(ColumnTable(nullptr).count(), 1);
}

TEST(LookupTemplateTest, ChoiceByTheConfigurationVariables)
{
    struct Case {
        const char* no_detail;
        const char* button1;
        const char* button3;
        const char* button4;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "", "TABLELOOKUPDETAIL"},
        {"1", "", "", "", "TABLELOOKUP"},
        {"1", "a", "", "", "TABLELOOKUPUSER"},
        {"1", "a", "c", "", "TABLELOOKUPUSER"},
        {"", "a", "", "", "TABLELOOKUPUSERDETAIL"},
        {"", "a", "c", "", "TABLELOOKUPUSERDETAIL3"},
        {"", "", "c", "", "TABLELOOKUPDETAIL"},
        {"1", "", "", "d", "TABLELOOKUPUSER4"},
        {"", "a", "c", "d", "TABLELOOKUPUSER4"},
        {"yes", "", "", "", "TABLELOOKUPDETAIL"},
        {nullptr, nullptr, nullptr, nullptr, "TABLELOOKUPDETAIL"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(quillbox::lookup_template({c.no_detail, c.button1, c.button3, c.button4}), c.expected)
            << (c.no_detail ? c.no_detail : "null") << " " << (c.button1 ? c.button1 : "null");
}

TEST(NormaliseLineTest, BlanksGoFromBothEndsOfEveryField)
{
    EXPECT_STREQ(quillbox::normalise_line(" a \t  b\t\t c ").c_str(), "a\tb\t\tc");
    EXPECT_STREQ(quillbox::normalise_line("").c_str(), "");
    EXPECT_STREQ(quillbox::normalise_line("  ").c_str(), "");
    EXPECT_STREQ(quillbox::normalise_line("x \n y").c_str(), "x \n y");
    EXPECT_STREQ(quillbox::normalise_line("\t").c_str(), "\t");
}

} // namespace

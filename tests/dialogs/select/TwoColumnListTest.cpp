#include "dialogs/select/SelectDialogFixture.h"
#include "quillbox.h"
#include "quillbox/dialogs/select/TwoColumnList.h"
#include "win/user/controls/controls.h"

#include <string>

namespace {

using TwoColumnListTest = SelectDialogTest;

const char* const kRecord = "Name\tSmith\nAge\t42";
const char* const kFieldHeadings = "Field\tValue";

// The table lookup shows a record in the view-only template; OK leaves the
// initial text as it came, and the flag is used up by the one call.
TEST_F(TwoColumnListTest, RecordViewReturnsTheInitialTextAndIsUsedUp)
{
    quillbox::set_view_record_fields(1);
    QBUSEWIDELIST(); // as the table lookup does before its record view
    std::string result = play({"expect template \"VIEWTABLEFIELDS\"", "expect text 200 \"Field\"",
                               "expect items 105 \"Age\\t42\" \"Name\\tSmith\"", "choose 105 \"Age\\t42\"",
                               "click \"OK\""},
                              [&] { return std::string(GETTWOCOLUMNLIST(m_owner, "Record", kRecord, "", kFieldHeadings)); });
    EXPECT_EQ(result, "");
    EXPECT_EQ(quillbox::view_record_fields(), 0);

    result = play({"expect template \"TWOCOLUMNLIST\"", "choose 105 \"Age\\t42\"", "click \"OK\""},
                  [&] { return std::string(GETTWOCOLUMNLIST(m_owner, "Record", kRecord, "", kFieldHeadings)); });
    EXPECT_EQ(result, "Age\t42");
}

TEST_F(TwoColumnListTest, RecordViewKeepsANonEmptyInitialTextAndEscapeStillCancels)
{
    quillbox::set_view_record_fields(1);
    std::string result = play({"dblclick 105 \"Name\\tSmith\""},
                              [&] { return std::string(GETTWOCOLUMNLIST(m_owner, "Record", kRecord, "Age", kFieldHeadings)); });
    EXPECT_EQ(result, "Age");

    quillbox::set_view_record_fields(1);
    // The view has no Cancel button; Escape still cancels.
    result = play({"keys \"{ESC}\""},
                  [&] { return std::string(GETTWOCOLUMNLIST(m_owner, "Record", kRecord, "Age", kFieldHeadings)); });
    EXPECT_EQ(result, "");
    EXPECT_EQ(quillbox::view_record_fields(), 0);
}

struct NumberCase {
    const char* id;
    const char* line;
    const char* result;
};

class NumericAnswerTest : public TwoColumnListTest, public testing::WithParamInterface<NumberCase> {
protected:
    void TearDown() override
    {
        quillbox::settings().thousands_separator = ',';
        quillbox::settings().decimal_separator = '.';
        TwoColumnListTest::TearDown();
    }
};

// With "." for thousands and "," for decimals (as WIN.INI may say), a
// numeric one-column answer comes back in the form C reads.
TEST_P(NumericAnswerTest, OneColumnAnswerIsAPlainNumber)
{
    quillbox::settings().thousands_separator = '.';
    quillbox::settings().decimal_separator = ',';
    QBSETLISTSORTTYPE(2);
    const std::string choose = std::string("choose 105 \"") + GetParam().line + "\"";
    std::string result = play({choose.c_str(), "click \"OK\""}, [&] {
        return std::string(GETTWOCOLUMNLIST(m_owner, "Amounts", "1.234.567,5\n1.234,5\n2\n0,25", "", ""));
    });
    EXPECT_EQ(result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Separators, NumericAnswerTest,
    testing::Values(NumberCase {"thousands_and_decimals", "1.234,5", "1234.5"},
                    NumberCase {"every_thousands_separator_goes", "1.234.567,5", "1234567.5"},
                    NumberCase {"decimal_only", "0,25", "0.25"},
                    NumberCase {"whole_number", "2", "2"}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(NumericAnswerTest, TwoColumnNumericAnswerStaysAsItIs)
{
    quillbox::settings().thousands_separator = '.';
    quillbox::settings().decimal_separator = ',';
    QBSETLISTSORTTYPE(2);
    std::string result = play({"expect items 105 \"2\\ttwo\" \"1.234,5\\tmany\"", "choose 105 \"1.234,5\\tmany\"",
                               "click \"OK\""},
                              [&] { return std::string(GETTWOCOLUMNLIST(m_owner, "A", "1.234,5\tmany\n2\ttwo", "", "N\tW")); });
    EXPECT_EQ(result, "1.234,5\tmany");
}

struct TabStopCase {
    const char* id;
    const char* headings;
    int16_t sort_type;
    bool wide_flag;
    bool record_view;
    bool wide_stop; // 90 dialog units instead of 63
};

class TabStopTest : public TwoColumnListTest, public testing::WithParamInterface<TabStopCase> {
protected:
    // The list's one tab stop, in pixels, after the dialog opened.
    int tab_stop(const TabStopCase& c)
    {
        QBSETLISTSORTTYPE(c.sort_type);
        if (c.wide_flag)
            QBUSEWIDELIST();
        quillbox::set_view_record_fields(c.record_view ? 1 : 0);
        int stop = -1;
        play({DialogStep([&](win::HWND dialog) {
                  const auto* list = win::controls::list_box_model(win::GetDlgItem(dialog, 105));
                  ASSERT_NE(list, nullptr);
                  ASSERT_EQ(list->tab_stops().size(), 1u);
                  stop = list->tab_stops()[0];
              }),
              "keys \"{ESC}\""},
             [&] { return std::string(GETTWOCOLUMNLIST(m_owner, "T", "a\tb", "", c.headings)); });
        return stop;
    }
};

// The wide two-column templates (and the record view) put their second
// column further right: their stop is at 90 dialog units, all others at 63.
TEST_P(TabStopTest, SecondColumnLinesUpUnderItsHeading)
{
    const int narrow = tab_stop({"reference", "A\tB", 1, false, false, false});
    const int wide = tab_stop({"reference", "A\tB", 1, true, false, true});
    EXPECT_NEAR(static_cast<double>(wide) / narrow, 90.0 / 63.0, 0.02);
    EXPECT_EQ(tab_stop(GetParam()), GetParam().wide_stop ? wide : narrow);
}

INSTANTIATE_TEST_SUITE_P(Templates, TabStopTest,
    testing::Values(TabStopCase {"two_columns", "A\tB", 1, false, false, false},
                    TabStopCase {"two_columns_wide", "A\tB", 1, true, false, true},
                    TabStopCase {"two_columns_wide_unsorted", "A\tB", 0, true, false, true},
                    TabStopCase {"two_columns_wide_numeric", "A\tB", 2, true, false, false},
                    TabStopCase {"one_column_wide", "A", 1, true, false, false},
                    TabStopCase {"record_view", "Field\tValue", 1, true, true, true}),
    [](const auto& info) { return std::string(info.param.id); });

// A template that cannot be shown (the host forgot its window classes):
// the initial text comes back unchanged and the settings are still used up.
TEST_F(TwoColumnListTest, DialogThatCannotOpenLeavesTheInitialText)
{
    host::unregister_host_classes();
    QBSETLISTSORTTYPE(0);
    quillbox::set_view_record_fields(1);
    EXPECT_STREQ(GETTWOCOLUMNLIST(m_owner, "T", "a\nb", "b", ""), "b");
    EXPECT_EQ(quillbox::settings().list_sort_type, 1);
    EXPECT_EQ(quillbox::view_record_fields(), 0);
    EXPECT_STREQ(GETSTRINGFROMLIST(m_owner, "T", "a\nb", "a"), "a");
    ASSERT_TRUE(host::register_host_classes());
}

} // namespace

#include "frame/LibraryFixture.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/Settings.h"
#include "win/user/TemplateBuilder.h"

#include <string>
#include <vector>

namespace {

using quillbox::TextString;

constexpr win::WORD kPlainList = 101;  // no LBS_SORT: items stay in the given order
constexpr win::WORD kSortedList = 102; // LBS_SORT
constexpr win::WORD kEdit = 103;

win::BOOL quiet_procedure(win::HWND, win::UINT, win::WPARAM, win::LPARAM) { return win::FALSE; }

// A modeless dialog with two list boxes and an edit, owned by a window at a
// known place, so the services can be watched without a modal loop.
class DialogServicesTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        m_owner = win::CreateWindow("Static", "owner", win::WS_POPUP | win::WS_VISIBLE, 100, 50, 300, 200, 0, 0, 0, nullptr);
        win::user::TemplateBuilder dialog(win::WS_POPUP | win::DS_MODALFRAME | win::WS_CAPTION, 0, 0, 160, 100, "Test",
                                          "MS Sans Serif", 8);
        dialog.add(4, 4, 70, 60, kPlainList, win::WS_CHILD | win::WS_VISIBLE | win::LBS_NOTIFY, 0x83, "")
            .add(80, 4, 70, 60, kSortedList, win::WS_CHILD | win::WS_VISIBLE | win::LBS_SORT, 0x83, "")
            .add(4, 70, 100, 12, kEdit, win::WS_CHILD | win::WS_VISIBLE, 0x81, "");
        std::vector<win::BYTE> bytes = dialog.bytes();
        m_dialog = win::CreateDialogIndirectParam(0, bytes.data(), bytes.size(), m_owner, quiet_procedure, 0);
        ASSERT_NE(m_dialog, 0);
    }
    void TearDown() override
    {
        win::DestroyWindow(m_dialog);
        win::DestroyWindow(m_owner);
        quillbox::settings().thousands_separator = ',';
        quillbox::settings().decimal_separator = '.';
        LibraryTest::TearDown();
    }

    std::vector<std::string> items(win::WORD id)
    {
        std::vector<std::string> texts;
        auto count = win::SendDlgItemMessage(m_dialog, id, win::LB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            char text[256] = {};
            win::SendDlgItemMessage(m_dialog, id, win::LB_GETTEXT, static_cast<win::WPARAM>(i), reinterpret_cast<win::LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    }

    std::string selected(win::WORD id)
    {
        int16_t index = 0;
        return quillbox::GetListSelection(m_dialog, static_cast<int16_t>(id), index).c_str();
    }

    void fill(int16_t sort_type, const char* lines, win::WORD id, const char* selection = "")
    {
        quillbox::FillList(m_dialog, sort_type, TextString(lines), static_cast<int16_t>(id), win::LB_ADDSTRING,
                           win::LB_SELECTSTRING, TextString(selection));
    }

    win::HWND m_owner = 0;
    win::HWND m_dialog = 0;
};

struct FillCase {
    const char* id;
    int16_t sort_type;
    const char* lines;
    std::vector<std::string> items;
};

class FillListOrderTest : public DialogServicesTest, public testing::WithParamInterface<FillCase> { };

TEST_P(FillListOrderTest, FillsInTheOrderTheSortTypeAsks)
{
    fill(GetParam().sort_type, GetParam().lines, kPlainList);
    EXPECT_EQ(items(kPlainList), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(Lines, FillListOrderTest,
    testing::Values(FillCase {"trailing_line_feed_gives_an_empty_item", 0, "b\na\n", {"b", "a", ""}},
                    FillCase {"runs_of_line_feeds_give_nothing", 0, "a\n\n\nb", {"a", "b"}},
                    FillCase {"empty_text_gives_no_item", 0, "", {}},
                    FillCase {"numeric_order", 2, "10\n9\n100", {"9", "10", "100"}},
                    FillCase {"thousands_separator_ignored", 2, "1,000\n999\n2", {"2", "999", "1,000"}},
                    FillCase {"first_field_decides", 2, "3\tc\n1\ta\n2\tb", {"1\ta", "2\tb", "3\tc"}},
                    FillCase {"not_numbers_count_as_zero", 2, "5\nword\n-1", {"-1", "word", "5"}},
                    // Only decimal numbers are numbers: nan, inf and hexadecimal read as 0.
                    FillCase {"nan_counts_as_zero", 2, "5\nnan\n2", {"nan", "2", "5"}},
                    FillCase {"inf_counts_as_zero", 2, "5\ninf\n-inf\n-1", {"-1", "inf", "-inf", "5"}},
                    FillCase {"hexadecimal_counts_as_zero", 2, "0x10\n2\n-1", {"-1", "0x10", "2"}},
                    FillCase {"overflow_sorts_last", 2, "1e400\n7\n-1e400", {"-1e400", "7", "1e400"}},
                    FillCase {"other_types_keep_the_given_order", 7, "b\na", {"b", "a"}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(DialogServicesTest, SortedControlOrdersItsItemsWhateverTheType)
{
    fill(1, "pear\nApple\nbanana", kSortedList);
    EXPECT_EQ(items(kSortedList), (std::vector<std::string> {"Apple", "banana", "pear"}));
}

TEST_F(DialogServicesTest, SelectionSelectsTheFirstItemBeginningWithIt)
{
    fill(0, "Oslo\nBern\nBerlin", kPlainList, "ber");
    EXPECT_EQ(selected(kPlainList), "Bern");
}

TEST_F(DialogServicesTest, EuropeanSeparatorsSortAndSelect)
{
    quillbox::settings().thousands_separator = '.';
    quillbox::settings().decimal_separator = ',';
    fill(2, "2\n1.234,50\n300", kPlainList, "1234,5");
    EXPECT_EQ(items(kPlainList), (std::vector<std::string> {"2", "300", "1.234,50"}));
    EXPECT_EQ(selected(kPlainList), "1.234,50");
}

TEST_F(DialogServicesTest, EuropeanSeparatorsReadOnlyDecimalNumbers)
{
    quillbox::settings().thousands_separator = '.';
    quillbox::settings().decimal_separator = ',';
    fill(2, "2,5\nnan\n0x10\n1.000\n-inf", kPlainList);
    EXPECT_EQ(items(kPlainList), (std::vector<std::string> {"nan", "0x10", "-inf", "2,5", "1.000"}));
}

TEST_F(DialogServicesTest, NumericSelectionMatchesTheNormalisedItem)
{
    fill(2, "1\n2.5\tword\n3", kPlainList, "2.50");
    EXPECT_EQ(selected(kPlainList), "2.5\tword");
}

TEST_F(DialogServicesTest, EmptySelectionSelectsTheFirstItemAsAnEmptyPrefixDoes)
{
    fill(0, "b\na", kPlainList, "");
    EXPECT_EQ(selected(kPlainList), "b");
}

TEST_F(DialogServicesTest, EuropeanSeparatorsMatchASelectionWithASecondField)
{
    quillbox::settings().thousands_separator = '.';
    quillbox::settings().decimal_separator = ',';
    fill(2, "1.234,50\tword\n7", kPlainList, "1.234,5");
    EXPECT_EQ(selected(kPlainList), "1.234,50\tword");
}

TEST_F(DialogServicesTest, ListWithoutSelectionGivesMinusOneAndEmptyText)
{
    quillbox::FillList(m_dialog, 0, TextString("a\nb"), kPlainList, win::LB_ADDSTRING, 0, TextString());
    int16_t index = 0;
    EXPECT_STREQ(quillbox::GetListSelection(m_dialog, kPlainList, index).c_str(), "");
    EXPECT_EQ(index, -1);
}

TEST_F(DialogServicesTest, ItemTextIsCutAt1023Characters)
{
    std::string long_text(5000, 'x');
    win::SetDlgItemText(m_dialog, kEdit, long_text.c_str());
    EXPECT_EQ(quillbox::GetItemText(m_dialog, kEdit).length(), 1023);
    win::SendDlgItemMessage(m_dialog, kPlainList, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(long_text.c_str()));
    win::SendDlgItemMessage(m_dialog, kPlainList, win::LB_SETCURSEL, 0, 0);
    int16_t index = -1;
    EXPECT_EQ(quillbox::GetListSelection(m_dialog, kPlainList, index).length(), 1023);
    EXPECT_EQ(index, 0);
}

struct PlaceCase {
    const char* id;
    int16_t x, y;
    bool centred;
};

class PlaceDialogTest : public DialogServicesTest, public testing::WithParamInterface<PlaceCase> { };

TEST_P(PlaceDialogTest, PlacesOnceThenCentres)
{
    win::RECT desktop {}, rect {};
    win::GetWindowRect(win::GetDesktopWindow(), &desktop);
    for (int round = 0; round < 2; ++round) {
        if (round == 0)
            SETDIALOGPOS(GetParam().x, GetParam().y);
        quillbox::PlaceDialog(m_dialog);
        win::GetWindowRect(m_dialog, &rect);
        const int width = rect.right - rect.left, height = rect.bottom - rect.top;
        if (round == 0 && !GetParam().centred) {
            EXPECT_EQ(rect.left, 100 + GetParam().x);
            EXPECT_EQ(rect.top, 50 + GetParam().y);
        } else {
            EXPECT_EQ(rect.left, (desktop.right - width) / 2) << "round " << round;
            EXPECT_EQ(rect.top, (desktop.bottom - height) / 2) << "round " << round;
        }
        EXPECT_EQ(quillbox::settings().dialog_x, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, PlaceDialogTest,
    testing::Values(PlaceCase {"offset_from_owner", 10, 20, false}, PlaceCase {"owner_corner", 0, 0, false},
                    PlaceCase {"negative_x_centres", -1, 50, true}, PlaceCase {"negative_y_centres", 0, -1, true}),
    [](const auto& info) { return std::string(info.param.id); });

struct NormaliseCase {
    const char* id;
    const char* text;
    const char* normalised;
};

class NormaliseNumberTextTest : public LibraryTest, public testing::WithParamInterface<NormaliseCase> { };

TEST_P(NormaliseNumberTextTest, Normalises)
{
    EXPECT_STREQ(quillbox::NormaliseNumberText(TextString(GetParam().text)).c_str(), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(Texts, NormaliseNumberTextTest,
    testing::Values(NormaliseCase {"trailing_zeros", "2.50", "2.5"},
                    NormaliseCase {"point_left_alone_goes", "3.000", "3"},
                    NormaliseCase {"no_point_keeps_zeros", "1200", "1200"},
                    NormaliseCase {"thousands_taken_out", "1,234.50", "1234.5"},
                    NormaliseCase {"second_field_kept", "2.50\tword\tmore", "2.5\tword"},
                    NormaliseCase {"leading_tab_skipped", "\t7.10\tx", "7.1\tx"},
                    NormaliseCase {"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.id); });

} // namespace

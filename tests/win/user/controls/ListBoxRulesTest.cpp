// The LISTBOX messages where Windows documents a result that is easy to get
// wrong: ranges that run past the end, the caret of a list nobody has touched
// yet, LB_GETCURSEL in a multiple-selection list, and item values.
//
// Each row sends its messages to a fresh list of five items ("a" .. "e") and
// then compares the last result and which items are selected.
#include "ControlFixture.h"

#include <ostream>
#include <string>
#include <vector>

using namespace controls_test;

namespace {

constexpr int kList = 106;

struct Send {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct ListRule {
    const char* id;
    const char* rule;     // what Windows documents
    DWORD style;          // LBS_ selection style
    int items;            // how many of "a" .. "e" the list holds
    std::vector<Send> sends;
    LRESULT result;       // what the last message returns
    const char* selected; // '1' per selected item, "" for a list with none
};

void PrintTo(const ListRule& row, std::ostream* out) { *out << row.rule; }

const ListRule kListRules[] = {
    {"range_last_past_end_clamped", "LB_SELITEMRANGE clamps a last index past the end to the last item", LBS_MULTIPLESEL, 5,
     {{LB_SELITEMRANGE, TRUE, MAKELONG(2, 9)}}, LB_OKAY, "00111"},
    {"range_select_all_ffff", "LB_SELITEMRANGE with 0 and 0xFFFF selects every item", LBS_EXTENDEDSEL, 5,
     {{LB_SELITEMRANGE, TRUE, MAKELONG(0, 0xFFFF)}}, LB_OKAY, "11111"},
    {"range_reversed_swapped_then_clamped", "LB_SELITEMRANGE swaps a reversed range, then clamps it", LBS_MULTIPLESEL, 5,
     {{LB_SELITEMRANGE, TRUE, MAKELONG(9, 1)}}, LB_OKAY, "01111"},
    {"range_reversed_inside", "LB_SELITEMRANGE swaps a reversed range inside the list", LBS_EXTENDEDSEL, 5,
     {{LB_SELITEMRANGE, TRUE, MAKELONG(3, 1)}}, LB_OKAY, "01110"},
    {"range_first_past_end_selects_nothing", "LB_SELITEMRANGE starting past the end selects nothing and succeeds", LBS_MULTIPLESEL, 5,
     {{LB_SELITEMRANGE, TRUE, MAKELONG(7, 9)}}, LB_OKAY, "00000"},
    {"range_deselect_to_ffff", "LB_SELITEMRANGE with FALSE and 0xFFFF deselects every item", LBS_MULTIPLESEL, 5,
     {{LB_SETSEL, TRUE, -1}, {LB_SELITEMRANGE, FALSE, MAKELONG(1, 0xFFFF)}}, LB_OKAY, "10000"},
    {"range_single_selection_refused", "LB_SELITEMRANGE is refused by a single-selection list", 0, 5,
     {{LB_SELITEMRANGE, TRUE, MAKELONG(0, 2)}}, LB_ERR, "00000"},
    {"new_list_caret_zero", "a new list box has the caret on item 0", LBS_MULTIPLESEL, 5, {{LB_GETCARETINDEX, 0, 0}}, 0, "00000"},
    {"new_single_list_caret_zero", "a new single-selection list box has the caret on item 0", 0, 5, {{LB_GETCARETINDEX, 0, 0}}, 0, "00000"},
    {"empty_list_caret_zero", "an empty list box has the caret on item 0", LBS_EXTENDEDSEL, 0, {{LB_GETCARETINDEX, 0, 0}}, 0, ""},
    {"getcursel_multiple_is_caret", "LB_GETCURSEL of a multiple-selection list is the caret, selected or not", LBS_MULTIPLESEL, 5,
     {{LB_GETCURSEL, 0, 0}}, 0, "00000"},
    {"getcursel_extended_follows_caret", "LB_GETCURSEL of an extended list follows LB_SETCARETINDEX", LBS_EXTENDEDSEL, 5,
     {{LB_SETSEL, TRUE, 1}, {LB_SETCARETINDEX, 3, 0}, {LB_GETCURSEL, 0, 0}}, 3, "01000"},
    {"getcursel_empty_multiple_err", "LB_GETCURSEL of an empty multiple-selection list names no item", LBS_MULTIPLESEL, 0,
     {{LB_GETCURSEL, 0, 0}}, LB_ERR, ""},
    {"getcursel_single_none_err", "LB_GETCURSEL of a single-selection list with nothing selected is LB_ERR", 0, 5,
     {{LB_GETCURSEL, 0, 0}}, LB_ERR, "00000"},
    {"setitemdata_succeeds", "LB_SETITEMDATA succeeds with a value other than LB_ERR", 0, 5,
     {{LB_SETITEMDATA, 2, 0x12345678}}, LB_OKAY, "00000"},
    {"getitemdata_gives_value_back", "LB_GETITEMDATA gives back what LB_SETITEMDATA stored", LBS_MULTIPLESEL, 5,
     {{LB_SETITEMDATA, 4, 0x7FFF0001}, {LB_GETITEMDATA, 4, 0}}, 0x7FFF0001, "00000"},
    {"getitemdata_default_zero", "LB_GETITEMDATA of an item never given a value is 0", 0, 5, {{LB_GETITEMDATA, 1, 0}}, 0, "00000"},
    {"setitemdata_past_end_err", "LB_SETITEMDATA for an index past the end is LB_ERR", 0, 5, {{LB_SETITEMDATA, 5, 1}}, LB_ERR, "00000"},
};

class ListBoxRules : public ControlTest, public ::testing::WithParamInterface<ListRule> {};

std::string selection_of(HWND list)
{
    std::string marks;
    const LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        marks += SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0 ? '1' : '0';
    return marks;
}

} // namespace

TEST_P(ListBoxRules, AsWindowsDocuments)
{
    const ListRule& row = GetParam();
    HWND list = make("LISTBOX", row.style | WS_VSCROLL, kList, 10, 10, 150, 120);
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < row.items; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(names[i]));
    LRESULT result = LB_ERR - 1;
    for (const Send& send : row.sends)
        result = SendMessage(list, send.message, send.wParam, send.lParam);
    EXPECT_EQ(result, row.result) << row.rule;
    EXPECT_EQ(selection_of(list), row.selected) << row.rule;
    EXPECT_TRUE(codes(kList).empty()) << row.rule << ": a message never notifies";
}

INSTANTIATE_TEST_SUITE_P(Table, ListBoxRules, ::testing::ValuesIn(kListRules),
                         [](const auto& info) { return std::string(info.param.id); });

// The list box model: item order, searches, selection by message and by the
// user's mouse and keys, and the view state.
#include "win/user/controls/ListBoxModel.h"
#include "win/user/controls/ListCollation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace win::controls;

namespace {

std::vector<std::string> texts_of(const ListBoxModel& list)
{
    std::vector<std::string> texts;
    list.for_each([&](size_t, const ListItem& item) { texts.push_back(item.text); });
    return texts;
}

std::set<int> selected_of(const ListBoxModel& list)
{
    std::set<int> selected;
    for (int i = 0; i < list.count(); ++i)
        if (list.get_sel(i) == 1)
            selected.insert(i);
    return selected;
}

ListBoxModel filled(std::vector<std::string> texts, SelectionMode mode = SelectionMode::Single,
                    Ordering ordering = Ordering::AsGiven)
{
    ListBoxModel list(mode, ordering);
    for (const auto& text : texts)
        list.add_string(text);
    return list;
}

} // namespace

// ---- Order ----

struct OrderCase {
    const char* id;
    std::vector<std::string> added;
    std::vector<std::string> expected;
};

class SortedOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SortedOrder, AddStringPlacesEachItemInWindowsOrder)
{
    const OrderCase& c = GetParam();
    EXPECT_EQ(texts_of(filled(c.added, SelectionMode::Single, Ordering::Sorted)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortedOrder,
    testing::Values(OrderCase{"case_ignored", {"banana", "Apple", "cherry", "apricot"}, {"Apple", "apricot", "banana", "cherry"}},
                    OrderCase{"underscore_before_letters", {"b", "_x", "a"}, {"_x", "a", "b"}},
                    OrderCase{"symbols_digits_letters", {"a1", "9", "#", "A", "10"}, {"#", "10", "9", "A", "a1"}},
                    OrderCase{"prefix_first", {"abc", "ab", "", "a"}, {"", "a", "ab", "abc"}},
                    OrderCase{"accent_beside_base", {"f", "\xE9t\xE9", "ete", "eta"}, {"eta", "ete", "\xE9t\xE9", "f"}},
                    OrderCase{"equal_texts_keep_arrival", {"b", "B", "b"}, {"b", "B", "b"}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(ListBoxModel, NotSortedKeepsArrivalOrder)
{
    EXPECT_EQ(texts_of(filled({"b", "a", "c"})), (std::vector<std::string>{"b", "a", "c"}));
}

// Against std::stable_sort of the same texts with the same comparison: many
// items, so that the chunks of the sequence split and their boundaries count.
TEST(ListBoxModel, SortedListMatchesStableSortOfManyItems)
{
    std::mt19937 random(7);
    std::vector<std::string> added;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
            text += "aBc_9\xE9"[random() % 6];
        added.push_back(text);
    }
    std::vector<std::string> reference = added;
    std::stable_sort(reference.begin(), reference.end(),
                     [](const std::string& a, const std::string& b) { return compare_list_text(a, b) < 0; });
    const ListBoxModel list = filled(added, SelectionMode::Single, Ordering::Sorted);
    EXPECT_EQ(texts_of(list), reference);
    // The comparison can fail: plain byte order differs from the list's.
    std::vector<std::string> by_bytes = added;
    std::stable_sort(by_bytes.begin(), by_bytes.end());
    EXPECT_NE(texts_of(list), by_bytes);
}

TEST(ListBoxModel, AddStringReturnsTheSortedIndex)
{
    ListBoxModel list = filled({"b", "d"}, SelectionMode::Single, Ordering::Sorted);
    EXPECT_EQ(list.add_string("C"), 1);
    EXPECT_EQ(list.add_string("a"), 0);
    EXPECT_EQ(list.add_string("z"), 4);
}

TEST(ListBoxModel, FullListAnswersErrSpace)
{
    ListBoxModel list;
    for (int i = 0; i < kMaxListItems; ++i)
        ASSERT_EQ(list.add_string("x"), i);
    EXPECT_EQ(list.add_string("y"), kListErrSpace);
    EXPECT_EQ(list.insert_string(0, "y"), kListErrSpace);
    EXPECT_EQ(list.count(), kMaxListItems);
}

// ---- Insert and delete ----

TEST(ListBoxModel, InsertStringAtIndexAtEndAndBeyond)
{
    ListBoxModel list = filled({"a", "b"});
    EXPECT_EQ(list.insert_string(1, "x"), 1);
    EXPECT_EQ(list.insert_string(-1, "y"), 3);
    EXPECT_EQ(list.insert_string(5, "z"), kListErr);
    EXPECT_EQ(list.insert_string(-2, "z"), kListErr);
    EXPECT_EQ(texts_of(list), (std::vector<std::string>{"a", "x", "b", "y"}));
}

TEST(ListBoxModel, InsertStringDoesNotSortASortedList)
{
    ListBoxModel list = filled({"a", "c"}, SelectionMode::Single, Ordering::Sorted);
    EXPECT_EQ(list.insert_string(0, "z"), 0);
    EXPECT_EQ(texts_of(list), (std::vector<std::string>{"z", "a", "c"}));
}

TEST(ListBoxModel, SelectionFollowsItsItemThroughInsertAndDelete)
{
    ListBoxModel list = filled({"a", "b", "c", "d"});
    list.set_cur_sel(2);
    list.insert_string(0, "new");
    EXPECT_EQ(list.cur_sel(), 3);
    EXPECT_EQ(list.text(list.cur_sel()), "c");
    EXPECT_EQ(list.delete_string(0), 4);
    EXPECT_EQ(list.cur_sel(), 2);
    list.insert_string(3, "after");
    EXPECT_EQ(list.cur_sel(), 2);
    EXPECT_EQ(list.delete_string(2), 4);
    EXPECT_EQ(list.cur_sel(), kListErr);
    EXPECT_EQ(list.get_sel(2), 0);
}

TEST(ListBoxModel, DeleteStringOfAMissingIndexIsAnError)
{
    ListBoxModel list = filled({"a", "b"});
    for (int index : {-1, 2, 100, -32768})
        EXPECT_EQ(list.delete_string(index), kListErr) << index;
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.delete_string(1), 1);
    EXPECT_EQ(list.delete_string(0), 0);
    EXPECT_EQ(list.delete_string(0), kListErr);
}

TEST(ListBoxModel, BadIndicesGiveErrAndEmptyText)
{
    ListBoxModel list = filled({"abc"});
    EXPECT_EQ(list.text(1), "");
    EXPECT_EQ(list.text(-1), "");
    EXPECT_EQ(list.text_length(1), kListErr);
    EXPECT_EQ(list.text_length(0), 3);
    EXPECT_EQ(list.item_data(0), 0);
    EXPECT_EQ(list.set_item_data(0, 0xDEADBEEF), 0);
    EXPECT_EQ(static_cast<uint32_t>(list.item_data(0)), 0xDEADBEEF);
    EXPECT_EQ(list.item_data(1), kListErr);
    EXPECT_EQ(list.set_item_data(1, 5), kListErr);
    EXPECT_EQ(list.get_sel(1), kListErr);
}

TEST(ListBoxModel, ItemDataTravelsWithItsItemWhenSortedInsertMovesIt)
{
    ListBoxModel list = filled({"m"}, SelectionMode::Single, Ordering::Sorted);
    list.set_item_data(0, 42);
    list.add_string("a");
    EXPECT_EQ(list.item_data(1), 42);
}

// ---- Searches ----

struct FindCase {
    const char* id;
    int start;
    const char* text;
    int prefix_result;
    int exact_result;
};

class FindString : public testing::TestWithParam<FindCase> {};

TEST_P(FindString, SearchesAfterStartAndWrapsRound)
{
    const FindCase& c = GetParam();
    const ListBoxModel list = filled({"Apple", "apricot", "Banana", "band", "Cherry", "band"});
    EXPECT_EQ(list.find_string(c.start, c.text), c.prefix_result);
    EXPECT_EQ(list.find_string_exact(c.start, c.text), c.exact_result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindString,
    testing::Values(FindCase{"from_top", -1, "ap", 0, kListErr},
                    FindCase{"after_start", 0, "AP", 1, kListErr},
                    FindCase{"wraps_to_top", 1, "ap", 0, kListErr},
                    FindCase{"case_ignored", -1, "BAN", 2, kListErr},
                    FindCase{"exact_ignores_case", -1, "BAND", 3, 3},
                    FindCase{"exact_after_start", 3, "band", 5, 5},
                    FindCase{"exact_wraps", 5, "band", 3, 3},
                    FindCase{"only_start_itself", 4, "cherry", 4, 4},
                    FindCase{"no_match", -1, "x", kListErr, kListErr},
                    FindCase{"longer_than_item", -1, "apples", kListErr, kListErr},
                    FindCase{"empty_prefix_next_item", 2, "", 3, kListErr},
                    FindCase{"start_beyond_end_is_top", 99, "b", 2, kListErr},
                    FindCase{"start_below_minus_one_is_top", -7, "apple", 0, 0}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(ListBoxModel, FindInAnEmptyListFails)
{
    const ListBoxModel list;
    EXPECT_EQ(list.find_string(-1, ""), kListErr);
    EXPECT_EQ(list.find_string_exact(-1, ""), kListErr);
}

TEST(ListBoxModel, SelectStringSelectsTheFirstMatchInDisplayOrder)
{
    ListBoxModel list = filled({"Zeta", "alpha two", "Alpha", "beta"}, SelectionMode::Single, Ordering::Sorted);
    EXPECT_EQ(list.select_string(-1, "ALPHA"), 0);
    EXPECT_EQ(list.text(list.cur_sel()), "Alpha");
    EXPECT_EQ(list.select_string(0, "alpha"), 1);
    EXPECT_EQ(list.select_string(-1, "gamma"), kListErr);
    EXPECT_EQ(list.cur_sel(), 1) << "a failed search keeps the selection";
}

TEST(ListBoxModel, SelectStringFromAStartIndex)
{
    ListBoxModel list = filled({"COM1", "COM2", "COM3", "COM4"});
    EXPECT_EQ(list.select_string(0, "COM1"), 0) << "wraps round to the start item itself";
    EXPECT_EQ(list.select_string(0, "com"), 1);
}

// ---- Selection by message ----

TEST(ListBoxModel, SetCurSelResults)
{
    ListBoxModel list = filled({"a", "b", "c"});
    EXPECT_EQ(list.cur_sel(), kListErr);
    EXPECT_EQ(list.set_cur_sel(1), 1);
    EXPECT_EQ(list.set_cur_sel(3), kListErr);
    EXPECT_EQ(list.cur_sel(), 1) << "a bad index keeps the selection";
    EXPECT_EQ(list.set_cur_sel(-1), kListErr) << "clearing answers LB_ERR, as Windows does";
    EXPECT_EQ(list.cur_sel(), kListErr);
    EXPECT_EQ(selected_of(list), std::set<int>{});
}

TEST(ListBoxModel, SingleSelectionRefusesMultipleSelectionMessages)
{
    ListBoxModel list = filled({"a", "b"});
    list.set_cur_sel(0);
    EXPECT_EQ(list.set_sel(true, 1), kListErr);
    EXPECT_EQ(list.set_sel(false, -1), kListErr);
    EXPECT_EQ(list.sel_count(), kListErr);
    EXPECT_TRUE(list.sel_items(10).empty());
    EXPECT_EQ(list.select_range(true, 0, 1), kListErr);
    EXPECT_EQ(selected_of(list), std::set<int>{0});
}

TEST(ListBoxModel, MultipleSelectionRefusesSingleSelectionMessages)
{
    ListBoxModel list = filled({"a", "b"}, SelectionMode::Extended);
    EXPECT_EQ(list.set_cur_sel(0), kListErr);
    EXPECT_EQ(list.select_string(-1, "a"), kListErr);
    EXPECT_EQ(list.sel_count(), 0);
}

TEST(ListBoxModel, SelItemsAscendingUpToMax)
{
    ListBoxModel list = filled({"a", "b", "c", "d", "e", "f"}, SelectionMode::Multiple);
    for (int index : {4, 1, 5, 2})
        ASSERT_EQ(list.set_sel(true, index), 0);
    EXPECT_EQ(list.sel_count(), 4);
    EXPECT_EQ(list.sel_items(10), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(list.sel_items(2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.sel_items(0).empty());
    EXPECT_EQ(list.set_sel(false, -1), 0);
    EXPECT_EQ(list.sel_count(), 0);
    EXPECT_EQ(list.set_sel(true, -1), 0);
    EXPECT_EQ(list.sel_count(), 6);
    EXPECT_EQ(list.set_sel(true, 6), kListErr);
}

TEST(ListBoxModel, SelCountFollowsDeletesOfSelectedItems)
{
    ListBoxModel list = filled({"a", "b", "c"}, SelectionMode::Extended);
    list.select_range(true, 2, 0);
    list.delete_string(1);
    EXPECT_EQ(list.sel_count(), 2);
    EXPECT_EQ(list.sel_items(5), (std::vector<int>{0, 1}));
}

TEST(ListBoxModel, GetCurSelOfAMultipleSelectionListIsTheCaret)
{
    ListBoxModel list = filled({"a", "b", "c"}, SelectionMode::Extended);
    EXPECT_EQ(list.cur_sel(), 0) << "the caret of an untouched list is item 0";
    list.user_press(2, Modifiers::None);
    EXPECT_EQ(list.cur_sel(), 2);
}

// ---- The user's mouse and keys ----

enum class Act { Press, Drag, Release, Key, Char };

struct Step {
    Act act;
    int index; // item for Press/Drag, ListKey for Key, character for Char
    Modifiers modifiers = Modifiers::None;
};

struct SelectionCase {
    const char* id;
    SelectionMode mode;
    std::vector<Step> steps;
    std::set<int> expected;
    int caret;
};

class UserSelection : public testing::TestWithParam<SelectionCase> {};

TEST_P(UserSelection, StepsLeaveTheExpectedSelection)
{
    const SelectionCase& c = GetParam();
    ListBoxModel list = filled({"a0", "b1", "c2", "d3", "e4", "f5", "g6", "h7", "i8", "j9"}, c.mode);
    list.set_page_size(4);
    for (const Step& step : c.steps) {
        switch (step.act) {
        case Act::Press: list.user_press(step.index, step.modifiers); break;
        case Act::Drag: list.user_drag(step.index); break;
        case Act::Release: list.user_release(); break;
        case Act::Key: list.user_key(static_cast<ListKey>(step.index), step.modifiers); break;
        case Act::Char: list.user_char(static_cast<char>(step.index)); break;
        }
    }
    EXPECT_EQ(selected_of(list), c.expected);
    EXPECT_EQ(list.caret(), c.caret);
    if (c.mode != SelectionMode::Single) {
        EXPECT_EQ(list.sel_count(), static_cast<int>(c.expected.size()));
    }
}

constexpr Modifiers kShift = Modifiers::Shift;
constexpr Modifiers kCtrl = Modifiers::Control;
constexpr Modifiers kCtrlShift = Modifiers::Shift | Modifiers::Control;
constexpr int kUp = static_cast<int>(ListKey::Up);
constexpr int kDown = static_cast<int>(ListKey::Down);
constexpr int kEnd = static_cast<int>(ListKey::End);
constexpr int kSpace = static_cast<int>(ListKey::Space);
constexpr int kPageDown = static_cast<int>(ListKey::PageDown);

INSTANTIATE_TEST_SUITE_P(
    Extended, UserSelection,
    testing::Values(
        SelectionCase{"click", SelectionMode::Extended, {{Act::Press, 2}, {Act::Release, 0}}, {2}, 2},
        SelectionCase{"click_replaces", SelectionMode::Extended, {{Act::Press, 2}, {Act::Press, 4}}, {4}, 4},
        SelectionCase{"shift_click_range", SelectionMode::Extended, {{Act::Press, 2}, {Act::Press, 5, kShift}}, {2, 3, 4, 5}, 5},
        SelectionCase{"shift_click_upwards", SelectionMode::Extended, {{Act::Press, 5}, {Act::Press, 2, kShift}}, {2, 3, 4, 5}, 2},
        SelectionCase{"shift_click_shrinks", SelectionMode::Extended,
                      {{Act::Press, 2}, {Act::Press, 6, kShift}, {Act::Press, 3, kShift}}, {2, 3}, 3},
        SelectionCase{"ctrl_click_adds", SelectionMode::Extended, {{Act::Press, 2}, {Act::Press, 5, kCtrl}}, {2, 5}, 5},
        SelectionCase{"ctrl_click_toggles_off", SelectionMode::Extended,
                      {{Act::Press, 2}, {Act::Press, 5, kCtrl}, {Act::Press, 2, kCtrl}}, {5}, 2},
        SelectionCase{"shift_click_from_ctrl_anchor", SelectionMode::Extended,
                      {{Act::Press, 2}, {Act::Press, 5, kCtrl}, {Act::Press, 7, kShift}}, {5, 6, 7}, 7},
        SelectionCase{"ctrl_shift_click_adds_range", SelectionMode::Extended,
                      {{Act::Press, 2}, {Act::Press, 5, kCtrl}, {Act::Press, 7, kCtrlShift}}, {2, 5, 6, 7}, 7},
        SelectionCase{"ctrl_shift_range_takes_anchor_state", SelectionMode::Extended,
                      {{Act::Press, 1}, {Act::Press, 4, kShift}, {Act::Press, 2, kCtrl}, {Act::Press, 3, kCtrlShift}},
                      {1, 4}, 3},
        SelectionCase{"shift_click_without_anchor", SelectionMode::Extended, {{Act::Press, 3, kShift}}, {3}, 3},
        SelectionCase{"drag_extends", SelectionMode::Extended, {{Act::Press, 1}, {Act::Drag, 4}}, {1, 2, 3, 4}, 4},
        SelectionCase{"drag_back_shrinks", SelectionMode::Extended,
                      {{Act::Press, 1}, {Act::Drag, 4}, {Act::Drag, 2}}, {1, 2}, 2},
        SelectionCase{"drag_above_anchor", SelectionMode::Extended, {{Act::Press, 4}, {Act::Drag, 2}}, {2, 3, 4}, 2},
        SelectionCase{"ctrl_drag_keeps_others", SelectionMode::Extended,
                      {{Act::Press, 0}, {Act::Release, 0}, {Act::Press, 3, kCtrl}, {Act::Drag, 6}, {Act::Drag, 4}},
                      {0, 3, 4}, 4},
        SelectionCase{"drag_after_release_ignored", SelectionMode::Extended,
                      {{Act::Press, 1}, {Act::Release, 0}, {Act::Drag, 5}}, {1}, 1},
        SelectionCase{"arrow_from_nothing_selects_first", SelectionMode::Extended, {{Act::Key, kDown}}, {0}, 0},
        SelectionCase{"arrows_move_selection", SelectionMode::Extended, {{Act::Key, kDown}, {Act::Key, kDown}}, {1}, 1},
        SelectionCase{"shift_arrows_extend", SelectionMode::Extended,
                      {{Act::Press, 3}, {Act::Key, kDown, kShift}, {Act::Key, kDown, kShift}}, {3, 4, 5}, 5},
        SelectionCase{"ctrl_arrow_moves_caret_only", SelectionMode::Extended,
                      {{Act::Press, 3}, {Act::Key, kDown, kCtrl}, {Act::Key, kDown, kCtrl}}, {3}, 5},
        SelectionCase{"ctrl_space_toggles_caret", SelectionMode::Extended,
                      {{Act::Press, 3}, {Act::Key, kDown, kCtrl}, {Act::Key, kSpace, kCtrl}}, {3, 4}, 4},
        SelectionCase{"shift_end_to_last", SelectionMode::Extended, {{Act::Press, 7}, {Act::Key, kEnd, kShift}}, {7, 8, 9}, 9},
        SelectionCase{"up_at_top_stays", SelectionMode::Extended, {{Act::Press, 0}, {Act::Key, kUp}}, {0}, 0}),
    [](const auto& info) { return std::string(info.param.id); });

INSTANTIATE_TEST_SUITE_P(
    Multiple, UserSelection,
    testing::Values(
        SelectionCase{"clicks_toggle", SelectionMode::Multiple, {{Act::Press, 1}, {Act::Press, 3}, {Act::Press, 1}}, {3}, 1},
        SelectionCase{"shift_click_toggles_too", SelectionMode::Multiple, {{Act::Press, 1}, {Act::Press, 3, kShift}}, {1, 3}, 3},
        SelectionCase{"drag_selects_nothing", SelectionMode::Multiple, {{Act::Press, 1}, {Act::Drag, 4}}, {1}, 1},
        SelectionCase{"arrows_move_caret_only", SelectionMode::Multiple, {{Act::Press, 1}, {Act::Key, kDown}}, {1}, 2},
        SelectionCase{"space_toggles_caret", SelectionMode::Multiple,
                      {{Act::Press, 1}, {Act::Key, kDown}, {Act::Key, kSpace}, {Act::Key, kSpace}, {Act::Key, kSpace}}, {1, 2}, 2}),
    [](const auto& info) { return std::string(info.param.id); });

INSTANTIATE_TEST_SUITE_P(
    Single, UserSelection,
    testing::Values(
        SelectionCase{"click", SelectionMode::Single, {{Act::Press, 4}}, {4}, 4},
        SelectionCase{"modifiers_do_not_add", SelectionMode::Single, {{Act::Press, 4}, {Act::Press, 6, kCtrlShift}}, {6}, 6},
        SelectionCase{"drag_moves_selection", SelectionMode::Single, {{Act::Press, 4}, {Act::Drag, 7}}, {7}, 7},
        SelectionCase{"page_down_by_page_less_one", SelectionMode::Single, {{Act::Press, 0}, {Act::Key, kPageDown}}, {3}, 3},
        SelectionCase{"down_past_end_stays", SelectionMode::Single, {{Act::Press, 9}, {Act::Key, kDown}}, {9}, 9},
        SelectionCase{"char_selects_next_beginning_with_it", SelectionMode::Single, {{Act::Char, 'E'}}, {4}, 4},
        SelectionCase{"char_without_match_keeps", SelectionMode::Single, {{Act::Press, 2}, {Act::Char, 'z'}}, {2}, 2}),
    [](const auto& info) { return std::string(info.param.id); });

TEST(ListBoxModel, UserChangesReportWhetherTheSelectionChanged)
{
    ListBoxModel list = filled({"a", "b", "c"});
    list.set_page_size(4);
    EXPECT_EQ(list.user_press(1, Modifiers::None), SelectionChanged::Yes);
    EXPECT_EQ(list.user_press(1, Modifiers::None), SelectionChanged::Yes) << "every click notifies";
    EXPECT_EQ(list.user_key(ListKey::Down, Modifiers::None), SelectionChanged::Yes);
    EXPECT_EQ(list.user_key(ListKey::Down, Modifiers::None), SelectionChanged::No) << "already at the end";
    EXPECT_EQ(list.user_drag(2), SelectionChanged::No) << "drag to where the caret is";
    EXPECT_EQ(list.user_char('q'), SelectionChanged::No);
}

TEST(ListBoxModel, TypedCharactersCycleThroughItemsWithThatLetter)
{
    ListBoxModel list = filled({"bat", "Cat", "cow", "dog"});
    list.user_char('c');
    EXPECT_EQ(list.cur_sel(), 1);
    list.user_char('c');
    EXPECT_EQ(list.cur_sel(), 2);
    list.user_char('C');
    EXPECT_EQ(list.cur_sel(), 1);
}

// ---- View ----

TEST(ListBoxModel, SelectionScrollsIntoViewAndTopIndexIsClamped)
{
    ListBoxModel list;
    for (int i = 0; i < 20; ++i)
        list.add_string(std::to_string(i));
    list.set_page_size(5);
    list.set_cur_sel(12);
    EXPECT_EQ(list.top_index(), 8);
    list.set_cur_sel(3);
    EXPECT_EQ(list.top_index(), 3);
    EXPECT_EQ(list.set_top_index(19), 0);
    EXPECT_EQ(list.top_index(), 15) << "the last page stays full";
    EXPECT_EQ(list.set_top_index(20), kListErr);
    while (list.count() > 2)
        list.delete_string(0);
    EXPECT_EQ(list.top_index(), 0);
}

TEST(ListBoxModel, ItemAtMapsRowsAndClampsToTheLastItem)
{
    ListBoxModel list = filled({"a", "b", "c", "d"});
    list.set_item_height(13);
    list.set_page_size(2);
    list.set_top_index(1);
    EXPECT_EQ(list.item_at(0), 1);
    EXPECT_EQ(list.item_at(12), 1);
    EXPECT_EQ(list.item_at(13), 2);
    EXPECT_EQ(list.item_at(500), 3);
    EXPECT_EQ(list.item_at(-3), 0);
    EXPECT_EQ(ListBoxModel().item_at(0), kListErr);
}

TEST(ListBoxModel, HorizontalOffsetStaysWithinExtentLessWidth)
{
    ListBoxModel list;
    list.set_view_width(100);
    list.set_horizontal_offset(30);
    EXPECT_EQ(list.horizontal_offset(), 0) << "no extent: nothing to scroll";
    list.set_horizontal_extent(250);
    list.set_horizontal_offset(500);
    EXPECT_EQ(list.horizontal_offset(), 150);
    list.set_horizontal_extent(120);
    EXPECT_EQ(list.horizontal_offset(), 20);
    list.set_horizontal_extent(-5);
    EXPECT_EQ(list.horizontal_extent(), 0);
    EXPECT_EQ(list.horizontal_offset(), 0);
}

TEST(ListBoxModel, ResetContentEmptiesEverything)
{
    ListBoxModel list = filled({"a", "b"}, SelectionMode::Extended);
    list.user_press(1, Modifiers::None);
    list.reset_content();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.sel_count(), 0);
    EXPECT_EQ(list.caret(), kListErr);
    EXPECT_EQ(list.add_string("c"), 0);
    EXPECT_EQ(list.get_sel(0), 0);
}

// The mouse wheel: a notch scrolls three lines of what is under the pointer,
// given as the WM_VSCROLL codes a scroll bar sends.
#include "ControlFixture.h"

#include "win/user/controls/ListBoxModel.h"
#include "win/user/controls/controls.h"

#include <algorithm>
#include <string>

using namespace controls_test;

namespace {

class Wheel : public ControlTest {
protected:
    // Turns the wheel over the middle of hwnd's client area and takes the messages.
    static void turn(HWND hwnd, int notches)
    {
        RECT client{};
        GetClientRect(hwnd, &client);
        POINT p{static_cast<int16_t>(client.right / 2), static_cast<int16_t>(client.bottom / 2)};
        ClientToScreen(hwnd, &p);
        inject_wheel(p, notches);
        pump();
    }
    static void add_items(HWND hwnd, UINT message, int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string item = "item " + std::to_string(i);
            SendMessage(hwnd, message, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
    }
};

TEST_F(Wheel, ANotchScrollsAListBoxThreeLinesEitherWay)
{
    HWND list = make("LISTBOX", WS_VSCROLL | LBS_NOTIFY, 101, 10, 10, 120, 80);
    add_items(list, LB_ADDSTRING, 40);
    turn(list, -1);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 3);
    turn(list, -2);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 9);
    turn(list, 5);
    EXPECT_EQ(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0) << "stops at the top";
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR) << "the wheel scrolls, it does not select";
}

TEST_F(Wheel, ANotchScrollsTheDroppedListNotTheSelection)
{
    HWND combo = make("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 104, 10, 10, 120, 100);
    add_items(combo, CB_ADDSTRING, 30);
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    controls::ComboBoxView view;
    ASSERT_TRUE(controls::combo_box_view(combo, &view) && view.list_window);
    turn(view.list_window, -1);
    ASSERT_TRUE(controls::combo_box_view(combo, &view));
    EXPECT_TRUE(view.dropped);
    EXPECT_EQ(view.list->top_index(), 3);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(Wheel, ANotchScrollsAMultiLineEditWithoutABar)
{
    HWND edit = make("EDIT", ES_MULTILINE, 102, 10, 10, 120, 60);
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    SetWindowText(edit, text.c_str());
    turn(edit, -1);
    EXPECT_EQ(SendMessage(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 3);
}

TEST_F(Wheel, OverAWindowWithAScrollBarControlTheBarSendsItsLineCodes)
{
    HWND bar = make("SCROLLBAR", SBS_VERT, 103, 200, 10, 16, 100);
    SetScrollRange(bar, SB_CTL, 0, 50, FALSE);
    SetScrollPos(bar, SB_CTL, 7, FALSE);
    forget();
    turn(m_host, -1);
    const std::vector<Notice> got = scrolls();
    ASSERT_EQ(got.size(), 3u);
    for (const Notice& n : got) {
        EXPECT_EQ(n.message, static_cast<UINT>(WM_VSCROLL));
        EXPECT_EQ(n.wParam, static_cast<WPARAM>(SB_LINEDOWN));
        EXPECT_EQ(n.low, 7);
        EXPECT_EQ(n.high, bar) << "from the scroll bar, as its arrow sends it";
    }
}

// Windows 3.1 moves a closed drop-down list's selection by one item a notch,
// and tells the dialog as a user's change.
TEST_F(Wheel, ANotchOverAClosedComboBoxSelectsTheNextItemOnce)
{
    HWND combo = make("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 104, 10, 10, 120, 100);
    add_items(combo, CB_ADDSTRING, 10);
    SendMessage(combo, CB_SETCURSEL, 4, 0);
    const struct {
        int notches;
        int selected;
        size_t changes; // CBN_SELCHANGE notifications
    } cases[] = {
        {-1, 5, 1},
        {-2, 7, 2},  // one item a notch, not a line
        {3, 4, 3},
        {-9, 9, 5},  // stops at the last item, telling only real changes
        {-1, 9, 0},
    };
    for (const auto& c : cases) {
        forget();
        turn(combo, c.notches);
        EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), c.selected) << c.notches << " notches";
        const std::vector<WORD> got = codes(104);
        EXPECT_EQ(std::count(got.begin(), got.end(), CBN_SELCHANGE), static_cast<long>(c.changes)) << c.notches;
        EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0)) << "the wheel does not drop the list";
    }
    EXPECT_EQ(pending_input_count(), 0u) << "the notch's other lines are dropped, not left queued";
}

TEST_F(Wheel, ADisabledComboBoxAndABareWindowTakeNothing)
{
    HWND combo = make("COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 104, 10, 10, 120, 100);
    add_items(combo, CB_ADDSTRING, 30);
    SendMessage(combo, CB_SETCURSEL, 4, 0);
    EnableWindow(combo, FALSE);
    forget();
    turn(combo, -1);
    turn(m_host, -1);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 4);
    EXPECT_TRUE(codes(104).empty());
    EXPECT_TRUE(scrolls().empty());
    EXPECT_EQ(pending_input_count(), 0u) << "wheel input for nothing is dropped, not left queued";
}

} // namespace

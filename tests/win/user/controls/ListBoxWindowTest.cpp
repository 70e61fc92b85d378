// The LISTBOX window: messages as the dialogs send them, and the user's
// clicks and keys with the notifications they bring.
#include "ControlFixture.h"

#include "win/user/controls/controls.h"

#include <cstring>

using namespace controls_test;

namespace {

constexpr int kList = 105;

class ListBoxWindow : public ControlTest {
protected:
    HWND list(DWORD style, std::vector<const char*> items = {"delta", "Alpha", "charlie", "bravo", "echo"})
    {
        HWND hwnd = make("LISTBOX", style, kList, 10, 10, 150, 120);
        for (const char* item : items)
            SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        forget();
        return hwnd;
    }
    static std::string item(HWND hwnd, int index)
    {
        char buffer[256] = "?";
        const LRESULT length = SendMessage(hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return length == LB_ERR ? "<err>" : std::string(buffer, static_cast<size_t>(length));
    }
    static int row_y(HWND hwnd, int row)
    {
        const int height = static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0));
        return row * height + height / 2;
    }
};

} // namespace

TEST_F(ListBoxWindow, SortedAddStringAndGetText)
{
    HWND hwnd = list(LBS_SORT);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(item(hwnd, 0), "Alpha");
    EXPECT_EQ(item(hwnd, 4), "echo");
    EXPECT_EQ(item(hwnd, 5), "<err>");
    EXPECT_EQ(SendMessage(hwnd, LB_GETTEXTLEN, 2, 0), 7);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTEXT, 0, 0), LB_ERR) << "a null buffer is refused";
}

TEST_F(ListBoxWindow, MessagesTakeMinusOneAsTheWordFFFF)
{
    HWND hwnd = list(LBS_SORT);
    EXPECT_EQ(SendMessage(hwnd, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("CH")), 2);
    EXPECT_EQ(SendMessage(hwnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BRAVO")), 1);
    EXPECT_EQ(SendMessage(hwnd, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("zulu")), 5);
    EXPECT_EQ(SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_DELETESTRING, 9, 0), LB_ERR);
}

TEST_F(ListBoxWindow, SelectingByMessageDoesNotNotifyButAClickDoes)
{
    HWND hwnd = list(LBS_NOTIFY);
    EXPECT_EQ(SendMessage(hwnd, LB_SETCURSEL, 2, 0), 2);
    SendMessage(hwnd, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("echo"));
    EXPECT_TRUE(codes(kList).empty());
    click(hwnd, 20, row_y(hwnd, 1));
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(ListBoxWindow, WithoutNotifyStyleOnlyFocusIsReported)
{
    HWND hwnd = list(0);
    click(hwnd, 20, row_y(hwnd, 3));
    double_click(hwnd, 20, row_y(hwnd, 3));
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SETFOCUS}));
}

TEST_F(ListBoxWindow, DoubleClickNotifiesAfterTheSelection)
{
    HWND hwnd = list(LBS_NOTIFY);
    SetFocus(hwnd);
    forget();
    double_click(hwnd, 20, row_y(hwnd, 2));
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(ListBoxWindow, KeysMoveTheSelectionAndNotify)
{
    HWND hwnd = list(LBS_NOTIFY);
    SetFocus(hwnd);
    forget();
    press(VK_DOWN);
    press(VK_DOWN);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 1);
    press(VK_END);
    press(VK_DOWN); // already at the end: nothing changes
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SELCHANGE, LBN_SELCHANGE, LBN_SELCHANGE}));
    type("c");
    EXPECT_EQ(item(hwnd, static_cast<int>(SendMessage(hwnd, LB_GETCURSEL, 0, 0))), "charlie");
}

TEST_F(ListBoxWindow, ExtendedSelectionWithShiftAndCtrlClicks)
{
    HWND hwnd = list(LBS_NOTIFY | LBS_MULTIPLESEL | LBS_EXTENDEDSEL | LBS_SORT);
    click(hwnd, 20, row_y(hwnd, 1));
    click(hwnd, 20, row_y(hwnd, 3), kShift);
    click(hwnd, 20, row_y(hwnd, 0), kControl);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 4);
    int16_t indices[8] = {};
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(indices)), 4);
    EXPECT_EQ((std::vector<int16_t>(indices, indices + 4)), (std::vector<int16_t>{0, 1, 2, 3}));
    EXPECT_EQ(SendMessage(hwnd, LB_GETCURSEL, 0, 0), 0) << "the caret of a multiple-selection list";
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELITEMS, 2, reinterpret_cast<LPARAM>(indices)), 2);
    // LB_SETSEL FALSE, -1 clears all, whether -1 comes whole or as the low word.
    EXPECT_EQ(SendMessage(hwnd, LB_SETSEL, FALSE, -1), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 0);
    SendMessage(hwnd, LB_SETSEL, TRUE, 4);
    SendMessage(hwnd, LB_SETSEL, FALSE, MAKELONG(0xFFFF, 0));
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 0);
}

TEST_F(ListBoxWindow, DragSelectsARangeInAnExtendedList)
{
    HWND hwnd = list(LBS_EXTENDEDSEL);
    mouse(hwnd, 20, row_y(hwnd, 1), MouseAction::Down);
    mouse(hwnd, 20, row_y(hwnd, 3), MouseAction::Move);
    mouse(hwnd, 20, row_y(hwnd, 3), MouseAction::Up);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), 3);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ListBoxWindow, SingleSelectionAnswersErrToMultipleSelectionMessages)
{
    HWND hwnd = list(0);
    int16_t indices[4];
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELCOUNT, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(indices)), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_SETSEL, TRUE, 1), LB_ERR);
}

TEST_F(ListBoxWindow, TabStopsAreDialogUnitsOfTheCurrentFont)
{
    HWND hwnd = list(LBS_USETABSTOPS);
    const SIZE base = dialog_base_units(HFONT(0));
    int16_t stops[] = {40, 100};
    EXPECT_EQ(SendMessage(hwnd, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops)), TRUE);
    const auto* model = controls::list_box_model(hwnd);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->tab_stops(), (std::vector<int>{(40 * base.cx + 2) / 4, (100 * base.cx + 2) / 4}));
    EXPECT_EQ(SendMessage(hwnd, LB_SETTABSTOPS, 0, 0), TRUE);
    EXPECT_EQ(model->tab_stops(), (std::vector<int>{(32 * base.cx + 2) / 4}));
    HWND plain = make("LISTBOX", 0, 7);
    EXPECT_EQ(SendMessage(plain, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops)), FALSE);
    EXPECT_TRUE(controls::list_box_uses_tab_stops(hwnd));
    EXPECT_FALSE(controls::list_box_uses_tab_stops(plain));
}

TEST_F(ListBoxWindow, HorizontalExtentAndItemHeight)
{
    HWND hwnd = list(WS_HSCROLL);
    EXPECT_EQ(SendMessage(hwnd, LB_GETHORIZONTALEXTENT, 0, 0), 0);
    SendMessage(hwnd, LB_SETHORIZONTALEXTENT, 400, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETHORIZONTALEXTENT, 0, 0), 400);
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0), text_metrics(HFONT(0)).tmHeight);
    SendMessage(hwnd, WM_HSCROLL, SB_PAGERIGHT, 0);
    EXPECT_GT(controls::list_box_model(hwnd)->horizontal_offset(), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_SETITEMHEIGHT, 0, MAKELONG(300, 0)), LB_ERR);
    EXPECT_EQ(SendMessage(hwnd, LB_SETITEMHEIGHT, 0, MAKELONG(20, 0)), 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0), 20);
}

TEST_F(ListBoxWindow, OwnVerticalBarScrollsTheList)
{
    HWND hwnd = list(WS_VSCROLL, {});
    for (int i = 0; i < 40; ++i)
        SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
    SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessage(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 2);
    EXPECT_EQ(GetScrollPos(hwnd, SB_VERT), 2);
    SendMessage(hwnd, WM_VSCROLL, SB_THUMBPOSITION, MAKELONG(30, 0));
    EXPECT_EQ(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0), 30);
}

TEST_F(ListBoxWindow, FocusNotificationsAndDialogCode)
{
    HWND hwnd = list(0);
    HWND other = make("LISTBOX", 0, 7, 200, 10);
    SetFocus(hwnd);
    SetFocus(other);
    EXPECT_EQ(codes(kList), (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));
    EXPECT_EQ(SendMessage(hwnd, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS);
}

TEST_F(ListBoxWindow, DirectoryListingGoesThroughTheLister)
{
    HWND hwnd = list(LBS_SORT, {});
    EXPECT_EQ(SendMessage(hwnd, LB_DIR, 0, reinterpret_cast<LPARAM>("*.TXT")), LB_ERR) << "no lister installed";
    std::string asked;
    controls::set_directory_lister([&](UINT, const char* spec, std::vector<std::string>* entries) {
        asked = spec;
        *entries = {"B.TXT", "A.TXT", "[SUB]"};
        return true;
    });
    EXPECT_EQ(SendMessage(hwnd, LB_DIR, 0, reinterpret_cast<LPARAM>("*.TXT")), 0) << "the index of the last entry added";
    controls::set_directory_lister(nullptr);
    EXPECT_EQ(asked, "*.TXT");
    EXPECT_EQ(item(hwnd, 0), "[SUB]");
    EXPECT_EQ(item(hwnd, 1), "A.TXT");
}

TEST_F(ListBoxWindow, DestroyedListIsAStaleHandle)
{
    HWND hwnd = list(0);
    DestroyWindow(hwnd);
    EXPECT_EQ(SendMessage(hwnd, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(controls::list_box_model(hwnd), nullptr);
    EXPECT_EQ(controls::control_kind(m_host), controls::ControlKind::None);
}

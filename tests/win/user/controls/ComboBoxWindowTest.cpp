// The COMBOBOX window, drop-down list style: CB_ messages, the dropped list
// and the order of CBN_ notifications that the dialogs rely on.
#include "ControlFixture.h"

#include "win/user/controls/controls.h"

using namespace controls_test;

namespace {

constexpr int kCombo = 104;

class ComboBoxWindow : public ControlTest {
protected:
    HWND combo(DWORD style = CBS_DROPDOWNLIST | CBS_SORT, std::vector<const char*> items = {"Paris", "berlin", "Oslo", "Bern"})
    {
        HWND hwnd = make("COMBOBOX", style | WS_VSCROLL, kCombo, 10, 10, 120, 100);
        for (const char* item : items)
            SendMessage(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        forget();
        return hwnd;
    }
    static HWND dropped_list(HWND hwnd)
    {
        controls::ComboBoxView view;
        return controls::combo_box_view(hwnd, &view) ? view.list_window : 0;
    }
    // A point of the dropped list's row, in the combo box's client coordinates.
    static POINT row_point(HWND hwnd, int row)
    {
        const int height = static_cast<int>(SendMessage(hwnd, CB_GETITEMHEIGHT, 0, 0));
        POINT p{10, static_cast<int16_t>(row * height + height / 2)};
        MapWindowPoints(dropped_list(hwnd), hwnd, &p, 1);
        return p;
    }
};

} // namespace

TEST_F(ComboBoxWindow, SortedItemsAndSelectString)
{
    HWND hwnd = combo();
    char text[32];
    SendMessage(hwnd, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "berlin");
    EXPECT_EQ(SendMessage(hwnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("BER")), 0);
    EXPECT_EQ(SendMessage(hwnd, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>("ber")), 1);
    EXPECT_EQ(text_of(hwnd), "Bern");
    EXPECT_EQ(SendMessage(hwnd, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Rome")), CB_ERR);
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessage(hwnd, CB_GETLBTEXT, 9, reinterpret_cast<LPARAM>(text)), CB_ERR);
    EXPECT_EQ(SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(-1), 0), CB_ERR);
    EXPECT_EQ(text_of(hwnd), "");
    EXPECT_TRUE(codes(kCombo).empty()) << "selection by message does not notify";
}

TEST_F(ComboBoxWindow, TheFieldIsAsHighAsTheFontNeeds)
{
    HWND hwnd = combo();
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.bottom - r.top, SendMessage(hwnd, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
    EXPECT_LT(r.bottom - r.top, 100);
}

TEST_F(ComboBoxWindow, DroppedRectKeepsTheTemplateHeightThroughAFontChange)
{
    HWND hwnd = combo();
    const HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    SendMessage(hwnd, WM_SETFONT, font, FALSE);
    RECT field, dropped;
    GetWindowRect(hwnd, &field);
    ASSERT_EQ(SendMessage(hwnd, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)), CB_OKAY);
    EXPECT_EQ(field.bottom - field.top, text_metrics(font).tmHeight + 8);
    EXPECT_EQ(dropped.top, field.top);
    EXPECT_EQ(dropped.bottom - dropped.top, 100) << "the height the combo box was created with";
    DestroyWindow(hwnd);
    DeleteObject(font);
}

TEST_F(ComboBoxWindow, ShowDropDownOpensAndClosesWithNotifications)
{
    HWND hwnd = combo();
    EXPECT_TRUE(SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0));
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    HWND popup = dropped_list(hwnd);
    ASSERT_TRUE(IsWindow(popup));
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(GetCapture(), hwnd) << "the dropped list takes the mouse";
    EXPECT_EQ(controls::list_box_model(popup)->count(), 4);
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
    SendMessage(hwnd, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_DROPDOWN, CBN_CLOSEUP}));
}

TEST_F(ComboBoxWindow, ClickingAnItemSelectsThenCloses)
{
    HWND hwnd = combo();
    click(hwnd, 20, 5);
    ASSERT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0)) << "a click on the field opens the list";
    EXPECT_EQ(GetFocus(), hwnd);
    const POINT p = row_point(hwnd, 2);
    click(hwnd, p.x, p.y);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(text_of(hwnd), "Oslo");
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}));
}

TEST_F(ComboBoxWindow, AClickOnTheArrowDropsTheListAndASecondClosesIt)
{
    HWND hwnd = combo();
    RECT window{}, client{};
    GetWindowRect(hwnd, &window);
    GetClientRect(hwnd, &client);
    ASSERT_LT(client.right, window.right - window.left) << "the arrow lies beyond the client area";
    const int arrow_x = (window.right - window.left + client.right) / 2, arrow_y = 5;
    click(hwnd, arrow_x, arrow_y);
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    click(hwnd, arrow_x, arrow_y);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_CLOSEUP}));
}

TEST_F(ComboBoxWindow, PressDragReleaseChoosesInOneGesture)
{
    HWND hwnd = combo();
    mouse(hwnd, 20, 5, MouseAction::Down);
    ASSERT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    const POINT first = row_point(hwnd, 1);
    const POINT last = row_point(hwnd, 3);
    mouse(hwnd, first.x, first.y, MouseAction::Move);
    mouse(hwnd, last.x, last.y, MouseAction::Move);
    mouse(hwnd, last.x, last.y, MouseAction::Up);
    EXPECT_EQ(text_of(hwnd), "Paris");
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE, CBN_CLOSEUP}));
}

TEST_F(ComboBoxWindow, ClickOutsideClosesWithoutChoosing)
{
    HWND hwnd = combo();
    SendMessage(hwnd, CB_SETCURSEL, 1, 0);
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    click(hwnd, 300, 300);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessage(hwnd, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_DROPDOWN, CBN_CLOSEUP}));
}

TEST_F(ComboBoxWindow, KeysSelectWhileClosedAndDropTheList)
{
    HWND hwnd = combo();
    SetFocus(hwnd);
    forget();
    press(VK_DOWN);
    press(VK_DOWN);
    EXPECT_EQ(text_of(hwnd), "Bern");
    type("p");
    EXPECT_EQ(text_of(hwnd), "Paris");
    press(VK_F4);
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    press(VK_UP);
    press(VK_RETURN);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(text_of(hwnd), "Oslo");
    press(VK_DOWN, kAlt);
    EXPECT_TRUE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    press(VK_ESCAPE);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE, CBN_DROPDOWN, CBN_SELCHANGE,
                                                CBN_CLOSEUP, CBN_DROPDOWN, CBN_CLOSEUP}));
}

TEST_F(ComboBoxWindow, EnterAndEscapeBelongToTheDroppedList)
{
    HWND hwnd = combo();
    MSG enter{};
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_FALSE(SendMessage(hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTMESSAGE);
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(SendMessage(hwnd, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTMESSAGE);
}

TEST_F(ComboBoxWindow, LosingTheFocusClosesTheList)
{
    HWND hwnd = combo();
    HWND other = make("EDIT", 0, 9, 200, 10, 80, 20);
    SetFocus(hwnd);
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    forget();
    SetFocus(other);
    EXPECT_FALSE(SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(codes(kCombo), (std::vector<WORD>{CBN_CLOSEUP, CBN_KILLFOCUS}));
}

TEST_F(ComboBoxWindow, SetTextSelectsTheItemWithoutNotifying)
{
    HWND hwnd = combo();
    EXPECT_TRUE(SetWindowText(hwnd, "OSLO"));
    EXPECT_EQ(text_of(hwnd), "Oslo");
    EXPECT_EQ(SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Rome")), CB_ERR);
    EXPECT_EQ(text_of(hwnd), "Oslo");
    EXPECT_TRUE(codes(kCombo).empty());
}

TEST_F(ComboBoxWindow, DestroyingTheComboDestroysItsList)
{
    HWND hwnd = combo();
    SendMessage(hwnd, CB_SHOWDROPDOWN, TRUE, 0);
    HWND popup = dropped_list(hwnd);
    ASSERT_TRUE(IsWindow(popup));
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(controls::list_box_model(popup), nullptr);
}

// Owner-drawn controls: the owner measures them when they are created
// (WM_MEASUREITEM) and draws them whenever they are painted (WM_DRAWITEM),
// with the item's state, its rectangle and a device context that draws into
// the control and nowhere else.
#include "RenderFixture.h"

#include "win/kernel/resource/DialogTemplate.h"
#include "win/user/LayerControl.h"

#include "win/user/TemplateBuilder.h"

#include <algorithm>
#include <functional>

namespace render_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr WORD kControl = 100;
constexpr UINT kOwnerHeight = 18;

std::vector<DRAWITEMSTRUCT> g_drawn;
std::vector<MEASUREITEMSTRUCT> g_measured;
bool g_initialised = false;

// Records what it is asked and fills each item green, and (to prove the
// clip) the whole dialog's area around it too.
BOOL owner_proc(HWND, UINT message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: g_initialised = true; return TRUE;
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        g_measured.push_back(*item);
        item->itemHeight = kOwnerHeight;
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        g_drawn.push_back(*item);
        static const HBRUSH green = CreateSolidBrush(kGreen);
        const RECT beyond{-50, -50, 500, 500};
        FillRect(item->hDC, &beyond, green);
        return TRUE;
    }
    default: return FALSE;
    }
}

class OwnerDraw : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        g_drawn.clear();
        g_measured.clear();
        g_initialised = false;
    }

    HWND open_with(BYTE atom, DWORD style, int height = 40)
    {
        user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 160, 90, "Owner", "MS Sans Serif", 8);
        b.add(10, 10, 60, height, kControl, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, atom, "");
        b.add(90, 10, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kClassAtomButton, "OK");
        const std::vector<BYTE> bytes = b.bytes();
        HWND dialog = CreateDialogIndirectParam(m_library, bytes.data(), bytes.size(), 0, owner_proc, 0);
        EXPECT_NE(dialog, 0) << user_last_error();
        ShowWindow(dialog, SW_SHOWNORMAL);
        return dialog;
    }

    // What the owner was asked to draw at the next paint of the whole dialog.
    std::vector<DRAWITEMSTRUCT> paint(HWND dialog, Bitmap* picture = nullptr)
    {
        render::invalidate_all();
        g_drawn.clear();
        Bitmap painted = render::render_window(dialog);
        if (picture)
            *picture = std::move(painted);
        return g_drawn;
    }
};

TEST_F(OwnerDraw, AButtonIsDrawnEntireWithItsStateAndOnlyInsideItself)
{
    HWND dialog = open_with(kClassAtomButton, BS_OWNERDRAW, 14);
    HWND button = GetDlgItem(dialog, kControl);
    SetFocus(GetDlgItem(dialog, IDOK));
    struct StateCase {
        const char* name;
        bool focused, pushed, disabled;
        UINT state;
    };
    const StateCase kStates[] = {
        {"plain", false, false, false, 0},
        {"focused", true, false, false, ODS_FOCUS},
        {"pushed", false, true, false, ODS_SELECTED},
        {"focused and pushed", true, true, false, ODS_FOCUS | ODS_SELECTED},
        {"disabled", false, false, true, ODS_DISABLED},
    };
    for (const StateCase& c : kStates) {
        SCOPED_TRACE(c.name);
        SetFocus(c.focused ? button : GetDlgItem(dialog, IDOK));
        SendMessage(button, BM_SETSTATE, c.pushed, 0);
        EnableWindow(button, !c.disabled);
        Bitmap picture;
        const std::vector<DRAWITEMSTRUCT> drawn = paint(dialog, &picture);
        ASSERT_EQ(drawn.size(), 1u);
        const DRAWITEMSTRUCT& item = drawn[0];
        RECT client{};
        GetClientRect(button, &client);
        EXPECT_EQ(item.CtlType, ODT_BUTTON);
        EXPECT_EQ(item.CtlID, kControl);
        EXPECT_EQ(item.itemID, 0);
        EXPECT_EQ(item.itemAction, ODA_DRAWENTIRE);
        EXPECT_EQ(item.itemState, c.state);
        EXPECT_EQ(item.hwndItem, button);
        EXPECT_EQ(Box::of(item.rcItem), Box::of(client));
        const Box box = box_in(dialog, button);
        EXPECT_EQ(count_color(picture, box, kGreen), box.area()) << "the owner fills the whole button";
        EXPECT_EQ(count_color(picture, box.inset(-6), kGreen), box.area()) << "and nothing beyond it";
    }
}

// Windows tells the owner of a change of a button's pushed state or focus
// at once, with the action that changed.
TEST_F(OwnerDraw, AButtonTellsItsOwnerOfAPushOrAFocusAsItHappens)
{
    HWND dialog = open_with(kClassAtomButton, BS_OWNERDRAW, 14);
    HWND button = GetDlgItem(dialog, kControl);
    SetFocus(GetDlgItem(dialog, IDOK));
    struct ChangeCase {
        const char* name;
        std::function<void()> change;
        UINT action, state;
    };
    const ChangeCase kChanges[] = {
        {"focus in", [&] { SetFocus(button); }, ODA_FOCUS, ODS_FOCUS},
        {"pushed", [&] { SendMessage(button, BM_SETSTATE, TRUE, 0); }, ODA_SELECT, ODS_FOCUS | ODS_SELECTED},
        {"released", [&] { SendMessage(button, BM_SETSTATE, FALSE, 0); }, ODA_SELECT, ODS_FOCUS},
        {"focus out", [&] { SetFocus(GetDlgItem(dialog, IDOK)); }, ODA_FOCUS, 0},
    };
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        g_drawn.clear();
        c.change();
        ASSERT_EQ(g_drawn.size(), 1u);
        EXPECT_EQ(g_drawn[0].itemAction, c.action);
        EXPECT_EQ(g_drawn[0].itemState, c.state);
        EXPECT_NE(g_drawn[0].hDC, 0);
    }
    g_drawn.clear();
    SendMessage(button, BM_SETSTATE, FALSE, 0);
    EXPECT_TRUE(g_drawn.empty()) << "no change, nothing to tell";
}

TEST_F(OwnerDraw, AListBoxIsMeasuredOnceAtCreationAndItsVisibleItemsDrawnOneByOne)
{
    HWND dialog = open_with(kClassAtomListBox, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | WS_BORDER);
    HWND list = GetDlgItem(dialog, kControl);
    ASSERT_EQ(g_measured.size(), 1u);
    EXPECT_EQ(g_measured[0].CtlType, ODT_LISTBOX);
    EXPECT_EQ(g_measured[0].CtlID, kControl);
    EXPECT_GT(g_measured[0].itemHeight, 0) << "offered the font's height";
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), static_cast<LRESULT>(kOwnerHeight))
        << "the owner's height survives the dialog's WM_SETFONT";
    for (int i = 0; i < 6; ++i) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
        SendMessage(list, LB_SETITEMDATA, i, 1000 + i);
    }
    SendMessage(list, LB_SETCURSEL, 1, 0);
    SetFocus(list);
    RECT client{};
    GetClientRect(list, &client);
    const size_t visible = static_cast<size_t>((client.bottom + kOwnerHeight - 1) / kOwnerHeight);
    const std::vector<DRAWITEMSTRUCT> drawn = paint(dialog);
    ASSERT_EQ(drawn.size(), std::min<size_t>(visible, 6));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        const DRAWITEMSTRUCT& item = drawn[i];
        EXPECT_EQ(item.CtlType, ODT_LISTBOX);
        EXPECT_EQ(item.itemID, i);
        EXPECT_EQ(item.itemAction, ODA_DRAWENTIRE);
        EXPECT_EQ(item.itemState, i == 1 ? ODS_SELECTED | ODS_FOCUS : 0);
        EXPECT_EQ(DWORD{item.itemData}, 1000 + i); // a copy: the packed field is not aligned
        EXPECT_EQ(item.rcItem.top, static_cast<int>(i * kOwnerHeight));
        EXPECT_EQ(item.rcItem.bottom - item.rcItem.top, static_cast<int>(kOwnerHeight));
        EXPECT_EQ(item.rcItem.right, client.right);
    }
}

TEST_F(OwnerDraw, AnEmptyFocusedListAsksOnlyForTheFocusMark)
{
    HWND dialog = open_with(kClassAtomListBox, LBS_OWNERDRAWFIXED | WS_BORDER);
    SetFocus(GetDlgItem(dialog, kControl));
    const std::vector<DRAWITEMSTRUCT> drawn = paint(dialog);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].itemID, 0xFFFF);
    EXPECT_EQ(drawn[0].itemAction, ODA_FOCUS);
    EXPECT_EQ(drawn[0].itemState, ODS_FOCUS);
}

TEST_F(OwnerDraw, AComboBoxMeasuresItsFieldAndItsItemsAndHasItsFieldDrawn)
{
    HWND dialog = open_with(kClassAtomComboBox, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 60);
    ASSERT_TRUE(g_initialised);
    HWND combo = GetDlgItem(dialog, kControl);
    ASSERT_EQ(g_measured.size(), 2u);
    EXPECT_EQ(g_measured[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(g_measured[0].itemID, 0xFFFF) << "the selection field first";
    EXPECT_EQ(g_measured[1].itemID, 0);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), static_cast<LRESULT>(kOwnerHeight));
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first"));
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("second"));
    SendMessage(combo, CB_SETITEMDATA, 1, 77);
    SendMessage(combo, CB_SETCURSEL, 1, 0);
    const std::vector<DRAWITEMSTRUCT> drawn = paint(dialog);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].CtlType, ODT_COMBOBOX);
    EXPECT_EQ(drawn[0].hwndItem, combo);
    EXPECT_EQ(drawn[0].itemID, 1);
    EXPECT_EQ(DWORD{drawn[0].itemData}, 77u);
}

} // namespace
} // namespace render_test

// The EDIT window: text and selection messages, typing, the clipboard keys,
// password text and the notifications.
#include "ControlFixture.h"

#include "win/user/controls/controls.h"

#include <cstring>

using namespace controls_test;

namespace {

constexpr int kEdit = 101;

class EditWindow : public ControlTest {
protected:
    HWND edit(DWORD style = ES_AUTOHSCROLL, const char* text = "")
    {
        HWND hwnd = make("EDIT", WS_BORDER | style, kEdit, 10, 10, 200, 24, text);
        SetFocus(hwnd);
        forget();
        return hwnd;
    }
    static std::pair<int, int> selection(HWND hwnd)
    {
        const DWORD sel = static_cast<DWORD>(SendMessage(hwnd, EM_GETSEL, 0, 0));
        return {LOWORD(sel), HIWORD(sel)};
    }
    static std::string clipboard()
    {
        std::string text;
        if (!OpenClipboard(0))
            return "<closed>";
        if (HANDLE block = GetClipboardData(CF_TEXT)) {
            text = static_cast<const char*>(GlobalLock(block));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return text;
    }
    static void set_clipboard(const std::string& text)
    {
        ASSERT_TRUE(OpenClipboard(0));
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
        std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    }
};

} // namespace

TEST_F(EditWindow, CreationTextAndSetText)
{
    HWND hwnd = edit(ES_AUTOHSCROLL, "first");
    EXPECT_EQ(text_of(hwnd), "first");
    EXPECT_TRUE(SetWindowText(hwnd, "second"));
    EXPECT_EQ(text_of(hwnd), "second");
    EXPECT_EQ(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0), 6);
    EXPECT_EQ(codes(kEdit), (std::vector<WORD>{EN_UPDATE, EN_CHANGE})) << "WM_SETTEXT notifies, as the search box needs";
}

TEST_F(EditWindow, SetSelPacksStartAndEndInTheLongParameter)
{
    HWND hwnd = edit(ES_AUTOHSCROLL, "hello world");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 11));
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(6, 8));
    EXPECT_EQ(selection(hwnd), std::make_pair(6, 8));
    SendMessage(hwnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("WO"));
    EXPECT_EQ(text_of(hwnd), "hello WOrld");
    EXPECT_EQ(selection(hwnd), std::make_pair(8, 8));
    EXPECT_EQ(codes(kEdit), (std::vector<WORD>{EN_UPDATE, EN_CHANGE})) << "EM_SETSEL alone sends nothing";
}

TEST_F(EditWindow, TypingNotifiesEachChange)
{
    HWND hwnd = edit();
    type("Ab1");
    EXPECT_EQ(text_of(hwnd), "Ab1");
    EXPECT_EQ(codes(kEdit).size(), 6u);
    press(VK_BACK);
    press(VK_HOME);
    press(VK_DELETE);
    EXPECT_EQ(text_of(hwnd), "b");
}

TEST_F(EditWindow, LimitTextRefusesTypingAndReportsMaxText)
{
    HWND hwnd = edit();
    SendMessage(hwnd, EM_LIMITTEXT, 3, 0);
    type("abcd");
    EXPECT_EQ(text_of(hwnd), "abc");
    EXPECT_EQ(codes(kEdit).back(), EN_MAXTEXT);
    forget();
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    SendMessage(hwnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("12345"));
    EXPECT_EQ(text_of(hwnd), "123");
    EXPECT_EQ(codes(kEdit), (std::vector<WORD>{EN_MAXTEXT, EN_UPDATE, EN_CHANGE}));
}

TEST_F(EditWindow, PasswordTextIsRealButNeverCopied)
{
    HWND hwnd = edit(ES_PASSWORD | ES_AUTOHSCROLL);
    type("secret");
    EXPECT_EQ(text_of(hwnd), "secret");
    EXPECT_EQ(controls::edit_model(hwnd)->display_text(), "******");
    EXPECT_EQ(SendMessage(hwnd, EM_GETPASSWORDCHAR, 0, 0), '*');
    set_clipboard("before");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    press('C', kControl);
    SendMessage(hwnd, WM_COPY, 0, 0);
    press(VK_DELETE, kShift);
    EXPECT_EQ(clipboard(), "before");
    EXPECT_EQ(text_of(hwnd), "secret") << "cut is refused too";
}

TEST_F(EditWindow, TheWindowKeepsNoSecondCopyOfThePassword)
{
    HWND hwnd = edit(ES_PASSWORD | ES_AUTOHSCROLL, "initial");
    type("x");
    char seen[32] = "?";
    DefWindowProc(hwnd, WM_GETTEXT, sizeof seen, reinterpret_cast<LPARAM>(seen));
    EXPECT_STREQ(seen, "");
    EXPECT_EQ(text_of(hwnd), "xinitial") << "the caret starts at 0";
}

TEST_F(EditWindow, ClipboardKeys)
{
    HWND hwnd = edit(ES_AUTOHSCROLL, "one two");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(0, 3));
    press('C', kControl);
    EXPECT_EQ(clipboard(), "one");
    press(VK_END);
    press('V', kControl);
    EXPECT_EQ(text_of(hwnd), "one twoone");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(3, 7));
    press(VK_DELETE, kShift);
    EXPECT_EQ(clipboard(), " two");
    EXPECT_EQ(text_of(hwnd), "oneone");
    press(VK_HOME);
    press(VK_INSERT, kShift);
    EXPECT_EQ(text_of(hwnd), " twooneone");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(0, 4));
    press('X', kControl);
    EXPECT_EQ(text_of(hwnd), "oneone");
    press(VK_INSERT, kControl);
    EXPECT_EQ(clipboard(), " two") << "nothing selected: copy leaves the clipboard";
}

TEST_F(EditWindow, PasteIntoASingleLineEditTakesTheFirstLine)
{
    HWND hwnd = edit();
    set_clipboard("first\r\nsecond");
    press('V', kControl);
    EXPECT_EQ(text_of(hwnd), "first");
}

TEST_F(EditWindow, ShiftArrowsSelect)
{
    HWND hwnd = edit(ES_AUTOHSCROLL, "abcdef");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(2, 2));
    press(VK_RIGHT, kShift);
    press(VK_RIGHT, kShift);
    EXPECT_EQ(selection(hwnd), std::make_pair(2, 4));
    press(VK_END, kShift);
    EXPECT_EQ(selection(hwnd), std::make_pair(2, 6));
    press(VK_LEFT, kControl);
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 0));
}

TEST_F(EditWindow, MultiLineEnterAndDialogCodes)
{
    HWND single = edit();
    HWND multi = make("EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL, 102, 10, 50, 200, 80);
    HWND plain_multi = make("EDIT", ES_MULTILINE, 103, 10, 150, 200, 80);
    MSG enter{};
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    const LRESULT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(SendMessage(single, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), base);
    EXPECT_EQ(SendMessage(multi, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), base | DLGC_WANTMESSAGE);
    EXPECT_EQ(SendMessage(plain_multi, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(&enter)), base);
    EXPECT_EQ(SendMessage(multi, WM_GETDLGCODE, 0, 0), base);
    SetFocus(multi);
    type("ab");
    press(VK_RETURN);
    type("c");
    EXPECT_EQ(text_of(multi), "ab\r\nc");
    EXPECT_EQ(SendMessage(multi, EM_GETLINECOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessage(multi, EM_LINEINDEX, 1, 0), 4);
    EXPECT_EQ(SendMessage(multi, EM_LINEFROMCHAR, 4, 0), 1);
    char line[16] = {};
    const WORD capacity = sizeof line;
    std::memcpy(line, &capacity, sizeof capacity);
    EXPECT_EQ(SendMessage(multi, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)), 2);
    EXPECT_EQ(std::string(line, 2), "ab");
}

TEST_F(EditWindow, FocusNotificationsAndCaret)
{
    HWND first = make("EDIT", 0, kEdit, 10, 10, 100, 24);
    HWND second = make("EDIT", 0, 102, 10, 40, 100, 24);
    forget();
    SetFocus(first);
    EXPECT_EQ(caret_state().hwnd, first);
    SetFocus(second);
    EXPECT_EQ(codes(kEdit), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
    EXPECT_EQ(codes(102), (std::vector<WORD>{EN_SETFOCUS}));
    EXPECT_EQ(caret_state().hwnd, second);
}

TEST_F(EditWindow, ClickPlacesTheCaretAndDragSelects)
{
    HWND hwnd = edit(ES_AUTOHSCROLL, "abcdefgh");
    const int advance = char_advance(HFONT(0), 'a');
    click(hwnd, 1 + 2 * advance, 8);
    EXPECT_EQ(selection(hwnd), std::make_pair(2, 2));
    mouse(hwnd, 1, 8, MouseAction::Down);
    mouse(hwnd, 1 + 5 * advance, 8, MouseAction::Move);
    mouse(hwnd, 1 + 5 * advance, 8, MouseAction::Up);
    EXPECT_EQ(selection(hwnd), std::make_pair(0, 5));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(EditWindow, UndoRestoresTheTextBeforeTheLastChange)
{
    HWND hwnd = edit(ES_AUTOHSCROLL, "abc");
    SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(3, 3));
    type("d");
    EXPECT_TRUE(SendMessage(hwnd, EM_CANUNDO, 0, 0));
    press('Z', kControl);
    EXPECT_EQ(text_of(hwnd), "abc");
    EXPECT_TRUE(SendMessage(hwnd, EM_GETMODIFY, 0, 0));
}

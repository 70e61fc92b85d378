// The real controls in a modal dialog, driven through the dialog manager's
// keyboard interface as a person drives them: what each control claims with
// WM_GETDLGCODE decides where Tab, arrows, Enter and Escape go.
#include "win/user/TemplateBuilder.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace win;

namespace {

constexpr BYTE kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kComboBox = 0x85;

std::vector<std::pair<int, WORD>> g_commands;

BOOL dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        for (const char* item : {"one", "two", "three"}) {
            SendDlgItemMessage(dialog, 102, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendDlgItemMessage(dialog, 103, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        SetDlgItemText(dialog, 101, "hello");
        g_commands.clear();
        return TRUE;
    }
    if (message == WM_COMMAND) {
        g_commands.emplace_back(static_cast<int>(wParam), HIWORD(static_cast<DWORD>(lParam)));
        if (wParam == IDOK || wParam == IDCANCEL)
            EndDialog(dialog, wParam);
        return TRUE;
    }
    return FALSE;
}

// Controls in tab order: 100 "&Name:" label, 101 edit, 102 list (sorted,
// notify), 103 drop-down list, 201/202 automatic radio buttons, 301
// automatic check box, OK (default) and Cancel.
std::vector<BYTE> dialog_template()
{
    const DWORD v = WS_VISIBLE | WS_CHILD;
    user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 10, 10, 220, 160,
                            "Controls", "MS Sans Serif", 8);
    b.add(5, 5, 40, 10, 100, v, kStatic, "&Name:")
        .add(50, 5, 100, 12, 101, v | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kEdit, "")
        .add(5, 20, 80, 40, 102, v | WS_BORDER | WS_TABSTOP | LBS_SORT | LBS_NOTIFY | WS_VSCROLL, kListBox, "")
        .add(100, 20, 80, 60, 103, v | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, kComboBox, "")
        .add(5, 70, 60, 10, 201, v | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kButton, "&Alpha")
        .add(5, 82, 60, 10, 202, v | BS_AUTORADIOBUTTON, kButton, "&Beta")
        .add(5, 96, 60, 10, 301, v | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, kButton, "&Check")
        .add(40, 130, 50, 14, IDOK, v | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, kButton, "OK")
        .add(100, 130, 50, 14, IDCANCEL, v | BS_PUSHBUTTON | WS_TABSTOP, kButton, "Cancel");
    return b.bytes();
}

void press(WORD vk, bool shift = false, bool alt = false)
{
    if (shift)
        inject_key(VK_SHIFT, true);
    if (alt)
        inject_key(VK_MENU, true);
    inject_key(vk, true);
    inject_key(vk, false);
    if (alt)
        inject_key(VK_MENU, false);
    if (shift)
        inject_key(VK_SHIFT, false);
}

void type(const std::string& text)
{
    for (char ch : text) {
        WORD vk = 0;
        bool shift = false;
        ASSERT_TRUE(char_to_vk(ch, &vk, &shift));
        press(vk, shift);
    }
}

std::string item_text(HWND dialog, int id)
{
    char text[256] = "";
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

int focus_id() { return GetFocus() ? GetDlgCtrlID(GetFocus()) : -1; }

class DialogControls : public ::testing::Test {
protected:
    void SetUp() override { reset_user_state(); }
    void TearDown() override
    {
        set_idle_handler(nullptr);
        reset_user_state();
    }

    // Runs the dialog; each step runs when the queue is idle, the dialog
    // being the active window. Returns the dialog's result.
    int run(std::vector<std::function<void(HWND)>> steps)
    {
        size_t next = 0;
        set_idle_handler([&] {
            if (next >= steps.size())
                return false;
            steps[next++](GetActiveWindow());
            return true;
        });
        const std::vector<BYTE> bytes = dialog_template();
        const int result = DialogBoxIndirectParam(0, bytes.data(), bytes.size(), 0, dialog_proc, 0);
        EXPECT_EQ(next, steps.size()) << "every step ran";
        return result;
    }
};

} // namespace

TEST_F(DialogControls, TheFirstEditStartsWithItsTextSelectedAndTypingReplacesIt)
{
    std::string text;
    const int result = run({[](HWND) { type("new"); }, [&](HWND d) { text = item_text(d, 101); press(VK_RETURN); }});
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(text, "new");
}

TEST_F(DialogControls, TabMovesOnAndTheListTakesArrows)
{
    std::vector<int> focus;
    int selected = -2;
    const int result = run({[](HWND) { press(VK_TAB); },
                            [&](HWND) { focus.push_back(focus_id()); press(VK_DOWN); press(VK_DOWN); },
                            [&](HWND d) {
                                selected = static_cast<int>(SendDlgItemMessage(d, 102, LB_GETCURSEL, 0, 0));
                                press(VK_RETURN);
                            }});
    EXPECT_EQ(result, IDOK) << "Enter in a list box presses the default button";
    EXPECT_EQ(focus, (std::vector<int>{102}));
    EXPECT_EQ(selected, 1) << "sorted: one, three, two";
    const std::vector<std::pair<int, WORD>> expected{{102, LBN_SETFOCUS}, {102, LBN_SELCHANGE}, {102, LBN_SELCHANGE},
                                                     {IDOK, BN_CLICKED}, {102, LBN_KILLFOCUS}};
    std::vector<std::pair<int, WORD>> seen;
    for (const auto& c : g_commands)
        if (c.first == 102 || c.first == IDOK)
            seen.push_back(c);
    EXPECT_EQ(seen, expected);
}

TEST_F(DialogControls, EnterAndEscapeCloseADroppedListWithoutEndingTheDialog)
{
    std::vector<int> dropped;
    std::string chosen;
    const int result = run({[](HWND) { press(VK_TAB); press(VK_TAB); },
                            [](HWND) { press(VK_F4); },
                            [&](HWND d) {
                                dropped.push_back(static_cast<int>(SendDlgItemMessage(d, 103, CB_GETDROPPEDSTATE, 0, 0)));
                                press(VK_DOWN);
                                press(VK_RETURN);
                            },
                            [&](HWND d) {
                                dropped.push_back(static_cast<int>(SendDlgItemMessage(d, 103, CB_GETDROPPEDSTATE, 0, 0)));
                                chosen = item_text(d, 103);
                                press(VK_F4);
                            },
                            [](HWND) { press(VK_ESCAPE); },
                            [&](HWND d) {
                                dropped.push_back(static_cast<int>(SendDlgItemMessage(d, 103, CB_GETDROPPEDSTATE, 0, 0)));
                                press(VK_ESCAPE);
                            }});
    EXPECT_EQ(result, IDCANCEL) << "the second Escape, with the list closed, cancels";
    EXPECT_EQ(dropped, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(chosen, "one");
}

TEST_F(DialogControls, ArrowsCheckRadioButtonsAndSpaceTogglesTheCheckBox)
{
    std::vector<int> checks;
    run({[](HWND) { press(VK_TAB); press(VK_TAB); press(VK_TAB); },
         [](HWND) { press(VK_DOWN); },
         [](HWND) { press(VK_TAB); press(VK_SPACE); },
         [&](HWND d) {
             for (int id : {201, 202, 301})
                 checks.push_back(static_cast<int>(IsDlgButtonChecked(d, id)));
             press(VK_ESCAPE);
         }});
    EXPECT_EQ(checks, (std::vector<int>{0, 1, 1}));
}

TEST_F(DialogControls, MnemonicOfALabelFocusesTheControlAfterIt)
{
    int focus = -1;
    int checked = -1;
    run({[](HWND) { press(VK_TAB); },
         [](HWND) { press('N', false, true); },
         [&](HWND) { focus = focus_id(); press('C', false, true); },
         [&](HWND d) { checked = static_cast<int>(IsDlgButtonChecked(d, 301)); press(VK_ESCAPE); }});
    EXPECT_EQ(focus, 101);
    EXPECT_EQ(checked, 1) << "Alt+C focuses and clicks the check box";
}

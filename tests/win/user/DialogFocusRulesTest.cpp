// Where the dialog manager puts the focus, as Windows documents it: Tab into
// a group of radio buttons, the focus WM_INITDIALOG asks for, a dialog with
// no tab stop, and WM_SETFOCUS sent to the dialog itself.
#include "UserFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace user_test {
namespace {

// Controls of the layouts, in tab order ('*' marks a tab stop, '|' a group start):
//   Keyboard:     UserTest::keyboard_template (edit 101*|, radios 201*| 202 203, check 301*|, OK*|, Cancel*)
//   RadiosFirst:  radios 201*| 202 203, edit 101*|, OK*|
//   NoTabStops:   static 100, edit 101, edit 102, OK (none a tab stop)
enum class Layout { Keyboard, RadiosFirst, NoTabStops };

struct FocusRule {
    const char* id;
    const char* rule;
    Layout layout;
    int checked;                     // the radio button WM_INITDIALOG checks; 0: none
    std::function<void(HWND)> act;   // what happens once the dialog runs
    int focus;                       // the control that has the focus afterwards
    bool edit_selected;              // the edit 101 got EM_SETSEL of its whole text (by the act, if any)
    int initial = 0;                 // the control WM_INITDIALOG names in wParam; 0: not checked
};

void PrintTo(const FocusRule& row, std::ostream* out) { *out << row.rule; }

void tab(HWND) { press(VK_TAB); }
void shift_tab(HWND) { press(VK_TAB, kShift); }
void nothing(HWND) {}

// Focus control id, then the act; the edit's selection record is cleared in between.
std::function<void(HWND)> from(int id, std::function<void(HWND)> act)
{
    return [id, act](HWND dialog) {
        SetFocus(GetDlgItem(dialog, id));
        SetWindowLong(GetDlgItem(dialog, 101), 0, 0);
        act(dialog);
    };
}

const FocusRule kFocusRules[] = {
    {"tab_lands_on_checked_radio", "Tab into a radio group lands on its checked button", Layout::Keyboard, 202,
     from(101, tab), 202, false},
    {"shift_tab_lands_on_checked_radio", "Shift+Tab into a radio group lands on its checked button",
     Layout::Keyboard, 203, from(301, shift_tab), 203, false},
    {"shift_tab_leaves_the_group", "Shift+Tab from the checked radio goes to the tab stop before its group",
     Layout::Keyboard, 202, from(202, shift_tab), 101, true},
    {"tab_without_checked_radio", "Tab into a radio group with none checked lands on its tab stop",
     Layout::Keyboard, 0, from(101, tab), 201, false},
    {"initdialog_true_focuses_checked_radio", "WM_INITDIALOG returning TRUE focuses the checked radio of the first tab group",
     Layout::RadiosFirst, 203, nothing, 203, false, 201},
    {"initdialog_true_first_tab_stop", "WM_INITDIALOG returning TRUE focuses the first tab stop",
     Layout::Keyboard, 202, nothing, 101, true, 101},
    {"no_tab_stop_focuses_first_control", "A dialog without tab stops focuses its first control",
     Layout::NoTabStops, 0, nothing, 101, true, 101},
    {"setfocus_restores_last_control", "WM_SETFOCUS to a dialog gives the focus back to its last focused control",
     Layout::Keyboard, 0, from(301, [](HWND dialog) { SetFocus(dialog); }), 301, false},
    {"setfocus_selects_the_edit", "WM_SETFOCUS to a dialog selects the whole text of the edit it gives the focus to",
     Layout::Keyboard, 0, from(101, [](HWND dialog) { SendMessage(dialog, WM_SETFOCUS, 0, 0); }), 101, true},
};

int g_checked = 0;
int g_initial_focus = 0; // the id of the control WM_INITDIALOG names

BOOL focus_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    if (g_checked)
        CheckRadioButton(dialog, 201, 203, g_checked);
    g_initial_focus = GetDlgCtrlID(static_cast<HWND>(wParam));
    return TRUE;
}

class DialogFocusRules : public UserTest, public ::testing::WithParamInterface<FocusRule> {
protected:
    static std::vector<BYTE> layout_template(Layout layout)
    {
        if (layout == Layout::Keyboard)
            return keyboard_template();
        const DWORD v = WS_VISIBLE;
        user::TemplateBuilder b(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 10, 10, 200, 120, "Focus",
                                "MS Sans Serif", 8);
        if (layout == Layout::RadiosFirst) {
            b.add(10, 5, 60, 10, 201, v | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kTestButton, "&Alpha")
                .add(10, 17, 60, 10, 202, v | BS_AUTORADIOBUTTON, kTestButton, "&Beta")
                .add(10, 29, 60, 10, 203, v | BS_AUTORADIOBUTTON, kTestButton, "Gamma")
                .add(10, 45, 100, 12, 101, v | WS_GROUP | WS_TABSTOP, kTestEdit, "")
                .add(40, 90, 50, 14, IDOK, v | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, kTestButton, "OK");
        } else {
            b.add(5, 5, 40, 10, 100, v | WS_DISABLED, kTestStatic, "Name:")
                .add(50, 5, 100, 12, 101, v, kTestEdit, "")
                .add(50, 25, 100, 12, 102, v, kTestEdit, "")
                .add(40, 90, 50, 14, IDOK, v | BS_DEFPUSHBUTTON, kTestButton, "OK");
        }
        return b.bytes();
    }
};

TEST_P(DialogFocusRules, AsWindowsDocuments)
{
    const FocusRule& row = GetParam();
    g_checked = row.checked;
    g_initial_focus = 0;
    int focus = -1;
    LONG selection = 0;
    Script script({[&] { row.act(GetActiveWindow()); },
                   [&] {
                       HWND dialog = GetActiveWindow();
                       focus = focus_id();
                       selection = GetWindowLong(GetDlgItem(dialog, 101), 0);
                       EndDialog(dialog, IDOK);
                   }});
    const std::vector<BYTE> bytes = layout_template(row.layout);
    EXPECT_EQ(DialogBoxIndirectParam(0, bytes.data(), bytes.size(), 0, focus_dialog_proc, 0), IDOK);
    EXPECT_EQ(focus, row.focus) << row.rule;
    EXPECT_EQ(selection == static_cast<LONG>(MAKELONG(0, 0xFFFF)), row.edit_selected) << row.rule;
    if (row.initial) {
        EXPECT_EQ(g_initial_focus, row.initial) << row.rule << ": the control WM_INITDIALOG names";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DialogFocusRules, ::testing::ValuesIn(kFocusRules),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace user_test

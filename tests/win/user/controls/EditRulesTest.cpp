// The EDIT control where Windows documents what the parent sees: which
// changes notify, and which keys of a multi-line edit the dialog manager
// still takes.
#include "ControlFixture.h"

#include "win/user/TemplateBuilder.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace controls_test;

namespace {

constexpr int kEdit = 107;

// ---- Notifications ----

struct NotifyRule {
    const char* id;
    const char* rule;
    DWORD style;
    UINT message;
    const char* text;
    std::vector<WORD> codes; // what the parent gets by WM_COMMAND, in order
};

void PrintTo(const NotifyRule& row, std::ostream* out) { *out << row.rule; }

const NotifyRule kNotifyRules[] = {
    {"multi_line_settext_silent", "WM_SETTEXT on a multi-line edit sends neither EN_UPDATE nor EN_CHANGE",
     ES_MULTILINE, WM_SETTEXT, "one\r\ntwo", {}},
    {"multi_line_settext_empty_silent", "WM_SETTEXT emptying a multi-line edit sends no notification",
     ES_MULTILINE | ES_WANTRETURN, WM_SETTEXT, "", {}},
    {"single_line_settext_notifies", "WM_SETTEXT on a single-line edit sends EN_UPDATE, then EN_CHANGE",
     ES_AUTOHSCROLL, WM_SETTEXT, "one", {EN_UPDATE, EN_CHANGE}},
    {"multi_line_replacesel_notifies", "EM_REPLACESEL on a multi-line edit sends EN_UPDATE, then EN_CHANGE",
     ES_MULTILINE, EM_REPLACESEL, "one", {EN_UPDATE, EN_CHANGE}},
};

class EditNotifyRules : public ControlTest, public ::testing::WithParamInterface<NotifyRule> {};

TEST_P(EditNotifyRules, AsWindowsDocuments)
{
    const NotifyRule& row = GetParam();
    HWND edit = make("EDIT", row.style, kEdit, 10, 10, 200, 80, "before");
    forget();
    SendMessage(edit, row.message, 0, reinterpret_cast<LPARAM>(row.text));
    EXPECT_EQ(codes(kEdit), row.codes) << row.rule;
}

INSTANTIATE_TEST_SUITE_P(Table, EditNotifyRules, ::testing::ValuesIn(kNotifyRules),
                         [](const auto& info) { return std::string(info.param.id); });

// ---- Keys of a multi-line edit in a dialog ----

constexpr int kStillOpen = 99;

struct DialogKeyRule {
    const char* id;
    const char* rule;
    DWORD style;
    WORD vk;
    int result;       // how the dialog ended; kStillOpen when the key left it open
    const char* text; // the edit's text after the key, when the dialog stayed open
};

void PrintTo(const DialogKeyRule& row, std::ostream* out) { *out << row.rule; }

const DialogKeyRule kDialogKeyRules[] = {
    {"escape_cancels", "Escape in a multi-line edit reaches the dialog as IDCANCEL", ES_MULTILINE, VK_ESCAPE, IDCANCEL,
     ""},
    {"escape_cancels_with_want_return", "Escape cancels even when the edit keeps Enter",
     ES_MULTILINE | ES_WANTRETURN, VK_ESCAPE, IDCANCEL, ""},
    {"enter_presses_default", "Enter in a multi-line edit without ES_WANTRETURN presses the default button",
     ES_MULTILINE, VK_RETURN, IDOK, ""},
    {"enter_kept_with_want_return", "Enter in a multi-line edit with ES_WANTRETURN starts a new line",
     ES_MULTILINE | ES_WANTRETURN, VK_RETURN, kStillOpen, "ab\r\n"},
};

BOOL key_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, wParam);
        return TRUE;
    }
    return FALSE;
}

class EditDialogKeyRules : public ::testing::TestWithParam<DialogKeyRule> {
protected:
    void SetUp() override { reset_user_state(); }
    void TearDown() override
    {
        set_idle_handler(nullptr);
        reset_user_state();
    }
};

TEST_P(EditDialogKeyRules, AsWindowsDocuments)
{
    const DialogKeyRule& row = GetParam();
    const DWORD v = WS_VISIBLE | WS_CHILD;
    user::TemplateBuilder b(WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_VISIBLE, 10, 10, 200, 120, "Notes",
                            "MS Sans Serif", 8);
    b.add(5, 5, 150, 60, kEdit, v | WS_BORDER | WS_TABSTOP | row.style, 0x81, "")
        .add(40, 90, 50, 14, IDOK, v | BS_DEFPUSHBUTTON | WS_TABSTOP, 0x80, "OK")
        .add(100, 90, 50, 14, IDCANCEL, v | BS_PUSHBUTTON | WS_TABSTOP, 0x80, "Cancel");
    const std::vector<BYTE> bytes = b.bytes();
    std::string text = "<ended>";
    std::vector<std::function<void(HWND)>> steps{
        [](HWND dialog) {
            SetDlgItemText(dialog, kEdit, "ab");
            SendDlgItemMessage(dialog, kEdit, EM_SETSEL, 0, MAKELONG(2, 2));
        },
        [&](HWND) {
            inject_key(row.vk, true);
            inject_key(row.vk, false);
        },
        [&](HWND dialog) {
            char buffer[64] = "";
            GetDlgItemText(dialog, kEdit, buffer, sizeof buffer);
            text = buffer;
            EndDialog(dialog, kStillOpen);
        }};
    size_t next = 0;
    set_idle_handler([&] {
        if (next >= steps.size())
            return false;
        steps[next++](GetActiveWindow());
        return true;
    });
    EXPECT_EQ(DialogBoxIndirectParam(0, bytes.data(), bytes.size(), 0, key_dialog_proc, 0), row.result) << row.rule;
    if (row.result == kStillOpen) {
        EXPECT_EQ(text, row.text) << row.rule;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EditDialogKeyRules, ::testing::ValuesIn(kDialogKeyRules),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace

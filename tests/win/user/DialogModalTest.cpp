// Modal dialogs: creation, WM_INITDIALOG, nesting, messages to a host while a
// dialog runs, an owner destroyed under a running dialog, templates that do
// not exist or name unknown classes, and the headless rule.
#include "UserFixture.h"

#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

namespace user_test {
namespace {

// A module whose resources hold the keyboard template as "KEYS" (number 1).
std::vector<BYTE> resources_with(const std::vector<BYTE>& dialog)
{
    std::vector<BYTE> table;
    auto word = [](std::vector<BYTE>& out, int v) {
        out.push_back(static_cast<BYTE>(v & 0xFF));
        out.push_back(static_cast<BYTE>(v >> 8));
    };
    word(table, 12);
    word(table, 5);
    word(table, 1 | 0x8000);
    table.push_back(0);
    for (char c : std::string("KEYS"))
        table.push_back(static_cast<BYTE>(c));
    table.push_back(0);
    word(table, 0);
    std::vector<BYTE> out = {'Q', 'B', 'R', 'S'};
    word(out, 1);
    word(out, 2);
    auto entry = [&](int type, int id, size_t offset, size_t size) {
        word(out, type);
        word(out, id);
        word(out, static_cast<int>(offset & 0xFFFF));
        word(out, static_cast<int>(offset >> 16));
        word(out, static_cast<int>(size & 0xFFFF));
        word(out, static_cast<int>(size >> 16));
    };
    size_t first = 8 + 2 * 12;
    entry(5, 1, first, dialog.size());
    entry(15, 1, first + dialog.size(), table.size());
    out.insert(out.end(), dialog.begin(), dialog.end());
    out.insert(out.end(), table.begin(), table.end());
    return out;
}

class DialogModalTest : public UserTest {};

TEST_F(DialogModalTest, InitDialogIsTheFirstCallWithTheFirstTabStopAndTheParameter)
{
    HWND edit = 0, dialog = 0;
    Script script({[&] {
        dialog = GetActiveWindow();
        edit = GetDlgItem(dialog, 101);
        EXPECT_EQ(GetFocus(), edit) << "TRUE from WM_INITDIALOG puts the focus on the first tab stop";
        press(VK_ESCAPE);
    }});
    EXPECT_EQ(run(keyboard_template(), 0, 1234), IDCANCEL);
    ASSERT_FALSE(message_log().empty());
    EXPECT_EQ(message_log().front().message, WM_INITDIALOG);
    EXPECT_EQ(message_log().front().hwnd, dialog);
    EXPECT_EQ(message_log().front().wParam, edit);
    EXPECT_EQ(message_log().front().lParam, 1234);
    EXPECT_FALSE(IsWindow(dialog)) << "the dialog is destroyed when DialogBox returns";
}

TEST_F(DialogModalTest, DialogUnitsFollowTheTemplateFontAndTheOwnersClientArea)
{
    HWND host = make_host("host", 50, 60, 500, 400);
    RECT client{}, expected{0, 0, 200, 150};
    POINT dialog_origin{0, 0}, host_origin{0, 0};
    HFONT font = 0;
    Script script({[&] {
        HWND dialog = GetActiveWindow();
        GetClientRect(dialog, &client);
        MapDialogRect(dialog, &expected);
        ClientToScreen(dialog, &dialog_origin);
        ClientToScreen(host, &host_origin);
        font = dialog_font(dialog);
        EXPECT_EQ(SendMessage(dialog, WM_GETFONT, 0, 0), font);
        press(VK_ESCAPE);
    }});
    run(keyboard_template(), host);
    EXPECT_TRUE(EqualRect(&client, &expected));
    // 8-point MS Sans Serif: base units 6 x 13.
    EXPECT_EQ(expected.right, 300);
    EXPECT_EQ(expected.bottom, 244);
    EXPECT_EQ(dialog_origin.x - host_origin.x, 15);
    EXPECT_EQ(dialog_origin.y - host_origin.y, 16);
    EXPECT_NE(font, 0);
}

TEST_F(DialogModalTest, AMessagePostedToTheHostIsDeliveredWhileTheDialogRuns)
{
    HWND host = make_host();
    bool host_enabled_during = true, delivered_during = false;
    Script script({[&] { PostMessage(host, WM_USER + 9, 0, 0); },
                   [&] {
                       for (UINT m : logged_messages(host))
                           delivered_during |= m == WM_USER + 9;
                       host_enabled_during = IsWindowEnabled(host);
                       press(VK_ESCAPE);
                   }});
    EXPECT_EQ(run(keyboard_template(), host), IDCANCEL);
    EXPECT_TRUE(delivered_during);
    EXPECT_FALSE(host_enabled_during) << "the owner is disabled while its dialog runs";
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(GetActiveWindow(), host);
}

TEST_F(DialogModalTest, ModalDialogsNest)
{
    HWND host = make_host();
    HWND outer = 0;
    int inner_result = 0, depth_inside = 0;
    bool outer_enabled_inside = true, outer_enabled_after = false;
    on_command = [&](HWND dialog, int id) {
        if (id == 500)
            inner_result = run(keyboard_template(), dialog);
    };
    Script script({[&] {
                       outer = GetActiveWindow();
                       PostMessage(outer, WM_COMMAND, 500, 0);
                   },
                   [&] {
                       depth_inside = modal_depth();
                       outer_enabled_inside = IsWindowEnabled(outer);
                       EXPECT_NE(GetActiveWindow(), outer);
                       press(VK_ESCAPE);
                   },
                   [&] {
                       outer_enabled_after = IsWindowEnabled(outer);
                       EXPECT_EQ(GetActiveWindow(), outer);
                       press(VK_RETURN);
                   }});
    EXPECT_EQ(run(keyboard_template(), host), IDOK);
    EXPECT_EQ(inner_result, IDCANCEL);
    EXPECT_EQ(depth_inside, 2);
    EXPECT_FALSE(outer_enabled_inside);
    EXPECT_TRUE(outer_enabled_after);
    EXPECT_EQ(modal_depth(), 0);
}

TEST_F(DialogModalTest, ADialogWhoseOwnerIsDestroyedEndsCleanly)
{
    HWND host = make_host();
    HWND dialog = 0;
    Script script({[&] {
        dialog = GetActiveWindow();
        DestroyWindow(host);
    }});
    EXPECT_EQ(run(keyboard_template(), host), 0) << "destroyed after WM_INITDIALOG without EndDialog";
    EXPECT_FALSE(IsWindow(host));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(modal_depth(), 0);
    EXPECT_TRUE(top_level_windows().empty());
}

TEST_F(DialogModalTest, EndDialogBeforeTheOwnerGoesKeepsTheResult)
{
    HWND host = make_host();
    Script script({[&] {
        EndDialog(GetActiveWindow(), 77);
        DestroyWindow(host);
    }});
    EXPECT_EQ(run(keyboard_template(), host), 77);
}

TEST_F(DialogModalTest, ATemplateThatDoesNotExistGivesMinusOne)
{
    HWND host = make_host();
    clear_user_error();
    EXPECT_EQ(DialogBoxParam(0, "NOPE", host, test_dialog_proc, 0), -1);
    EXPECT_NE(user_last_error().find("NOPE"), std::string::npos) << user_last_error();
    EXPECT_EQ(DialogBoxParam(0, MAKEINTRESOURCE(5), host, test_dialog_proc, 0), -1);
    EXPECT_EQ(DialogBoxParam(0, nullptr, host, test_dialog_proc, 0), -1);
    std::vector<BYTE> truncated = keyboard_template();
    truncated.resize(truncated.size() / 2);
    EXPECT_EQ(run(truncated, host), -1);
    EXPECT_TRUE(IsWindowEnabled(host));
}

TEST_F(DialogModalTest, TemplatesAreFoundByNameInTheModulesResources)
{
    std::vector<BYTE> resources = resources_with(keyboard_template());
    HINSTANCE module = register_module(ModuleImage{"QBUSERTEST", nullptr, 0, resources.data(), resources.size()});
    ASSERT_GT(module, 32);
    std::string name;
    Script script({[&] {
        name = dialog_template_name(GetActiveWindow());
        press(VK_RETURN);
    }});
    EXPECT_EQ(DialogBoxParam(module, "keys", 0, test_dialog_proc, 0), IDOK);
    EXPECT_EQ(name, "keys");
    EXPECT_EQ(DialogBoxParam(module, "KEYZ", 0, test_dialog_proc, 0), -1);
    unregister_module(module);
}

TEST_F(DialogModalTest, AControlOfAnUnregisteredClassFailsTheDialog)
{
    HWND host = make_host();
    user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 0, 0, 100, 60, "x", "MS Sans Serif", 8);
    b.add(10, 10, 40, 14, IDOK, WS_VISIBLE | WS_TABSTOP, "RunBtnII", "OK");
    clear_user_error();
    EXPECT_EQ(run(b.bytes(), host), -1);
    EXPECT_NE(user_last_error().find("RunBtnII"), std::string::npos) << user_last_error();
    EXPECT_EQ(top_level_windows(), std::vector<HWND>{host}) << "nothing of the dialog is left";
    EXPECT_TRUE(IsWindowEnabled(host));
}

TEST_F(DialogModalTest, HeadlessWithoutIdleHandlerFailsAtOnceWithAClearError)
{
    HWND host = make_host();
    clear_user_error();
    EXPECT_EQ(run(keyboard_template(), host), -1);
    EXPECT_NE(user_last_error().find("no display"), std::string::npos) << user_last_error();
    EXPECT_TRUE(IsWindowEnabled(host));
    EXPECT_EQ(top_level_windows(), std::vector<HWND>{host});
}

TEST_F(DialogModalTest, StepsRunningOutInsideANestedDialogEndBothWithMinusOne)
{
    int inner_result = 0;
    on_command = [&](HWND dialog, int id) {
        if (id == 500)
            inner_result = run(keyboard_template(), dialog);
    };
    Script script({[] { PostMessage(GetActiveWindow(), WM_COMMAND, 500, 0); }});
    EXPECT_EQ(run(keyboard_template()), -1);
    EXPECT_EQ(inner_result, -1);
    EXPECT_EQ(modal_depth(), 0);
}

BOOL ends_at_once(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 5);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogModalTest, EndDialogDuringInitDialogEndsWithoutWaiting)
{
    std::vector<BYTE> bytes = keyboard_template();
    EXPECT_EQ(DialogBoxIndirectParam(0, bytes.data(), bytes.size(), 0, ends_at_once, 0), 5);
}

TEST_F(DialogModalTest, WmQuitEndsTheDialogAndReachesTheHostLoop)
{
    Script script({[] { PostQuitMessage(9); }});
    EXPECT_EQ(run(keyboard_template()), -1);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 9);
}

TEST_F(DialogModalTest, AModelessDialogGetsItsKeyboardInterfaceFromIsDialogMessage)
{
    std::vector<BYTE> bytes = keyboard_template();
    HWND dialog = CreateDialogIndirectParam(0, bytes.data(), bytes.size(), 0, test_dialog_proc, 0);
    ASSERT_TRUE(IsWindow(dialog));
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(focus_id(), 101);
    press(VK_TAB);
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    EXPECT_EQ(focus_id(), 201);
    DestroyWindow(dialog);
}

TEST_F(DialogModalTest, DialogItemHelpersReadAndWriteControlsById)
{
    Script script({[] {
        HWND dialog = GetActiveWindow();
        SetDlgItemInt(dialog, 101, static_cast<UINT>(-42), TRUE);
        BOOL ok = FALSE;
        EXPECT_EQ(static_cast<int16_t>(GetDlgItemInt(dialog, 101, &ok, TRUE)), -42);
        EXPECT_TRUE(ok);
        GetDlgItemInt(dialog, 101, &ok, FALSE);
        EXPECT_FALSE(ok) << "a minus sign is no unsigned number";
        SetDlgItemText(dialog, 101, "12x");
        GetDlgItemInt(dialog, 101, &ok, TRUE);
        EXPECT_FALSE(ok);
        SetDlgItemText(dialog, 101, "70000");
        GetDlgItemInt(dialog, 101, &ok, FALSE);
        EXPECT_FALSE(ok);
        CheckRadioButton(dialog, 201, 203, 202);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 202), 1u);
        EXPECT_EQ(IsDlgButtonChecked(dialog, 201), 0u);
        char small[4];
        SetDlgItemText(dialog, 101, "abcdef");
        EXPECT_EQ(GetDlgItemText(dialog, 101, small, sizeof small), 3);
        EXPECT_STREQ(small, "abc");
        EXPECT_EQ(GetDlgItemText(dialog, 999, small, sizeof small), 0);
        EXPECT_STREQ(small, "");
        EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, 101), TRUE), GetDlgItem(dialog, IDCANCEL));
        EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, 203), FALSE), GetDlgItem(dialog, 201));
        press(VK_ESCAPE);
    }});
    run(keyboard_template());
}

} // namespace
} // namespace user_test

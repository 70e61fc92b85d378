// The dialog keyboard interface over a small template of stand-in controls
// (see UserFixture.cpp for the template): Tab, Shift+Tab, arrows in groups,
// Enter, Escape, mnemonics with and without Alt, WM_GETDLGCODE.
#include "UserFixture.h"

namespace user_test {
namespace {

using Action = std::function<void()>;

struct KeyCase {
    const char* name;
    std::vector<Action> actions;     // each runs when the queue is idle
    std::vector<int> focus_after;    // control id with the focus after each action
    int result;                      // what DialogBoxParam returns (Escape ends it when nothing else does)
    std::vector<int> checked = {};   // controls checked at the end
    size_t beeps = 0;
};

Action key(WORD vk, int modifiers = 0)
{
    return [=] { press(vk, modifiers); };
}

Action text(const char* s)
{
    return [=] { type_text(s); };
}

class DialogKeyboardTest : public UserTest {
protected:
    void run_case(const KeyCase& c)
    {
        std::vector<int> focus;
        std::vector<int> checked;
        std::vector<Action> steps;
        for (const Action& a : c.actions) {
            steps.push_back(a);
            steps.push_back([&focus] { focus.push_back(focus_id()); });
        }
        steps.push_back([&checked] {
            HWND dialog = GetActiveWindow();
            for (int id : {201, 202, 203, 301})
                if (IsDlgButtonChecked(dialog, id))
                    checked.push_back(id);
            press(VK_ESCAPE);
        });
        clear_beep_record();
        Script script(steps);
        int result = run(keyboard_template());
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(focus, c.focus_after) << c.name;
        if (c.result == IDCANCEL && script.steps_left() == 0) {
            EXPECT_EQ(checked, c.checked) << c.name;
        }
        EXPECT_EQ(beep_record().size(), c.beeps) << c.name;
    }
};

TEST_F(DialogKeyboardTest, KeysMoveTheFocusAndPressButtonsAsInWindows)
{
    const KeyCase cases[] = {
        {"K01 tab walks the tab stops and wraps", {key(VK_TAB), key(VK_TAB), key(VK_TAB), key(VK_TAB), key(VK_TAB)},
         {201, 301, IDOK, IDCANCEL, 101}, IDCANCEL},
        {"K02 shift+tab walks back", {key(VK_TAB, kShift), key(VK_TAB, kShift)}, {IDCANCEL, IDOK}, IDCANCEL},
        {"K03 arrows move and click within the radio group, wrapping",
         {key(VK_TAB), key(VK_DOWN), key(VK_DOWN), key(VK_DOWN), key(VK_UP)},
         {201, 202, 203, 201, 203}, IDCANCEL, {203}},
        {"K04 arrows stay in an edit that wants them", {key(VK_DOWN), key(VK_RIGHT)}, {101, 101}, IDCANCEL},
        {"K05 right arrow in the last group stays in the group",
         {key(VK_TAB, kShift), key(VK_RIGHT)}, {IDCANCEL, IDOK}, IDCANCEL},
        {"K06 enter in the edit presses the default button", {key(VK_RETURN)}, {}, IDOK},
        {"K07 enter on a focused push button presses it", {key(VK_TAB, kShift), key(VK_RETURN)}, {IDCANCEL}, IDCANCEL},
        {"K08 escape cancels", {key(VK_ESCAPE)}, {}, IDCANCEL},
        {"K09 alt+mnemonic of a label focuses the control after it", {key(VK_TAB), key('N', kAlt)}, {201, 101}, IDCANCEL},
        {"K10 alt+mnemonic of a radio button focuses and checks it", {key('B', kAlt)}, {202}, IDCANCEL, {202}},
        {"K11 alt+mnemonic of a check box toggles it", {key('C', kAlt), key('C', kAlt), key('C', kAlt)},
         {301, 301, 301}, IDCANCEL, {301}},
        {"K12 plain mnemonic works when the focus does not take characters",
         {key(VK_TAB, kShift), text("b")}, {IDCANCEL, 202}, IDCANCEL, {202}},
        {"K13 plain characters go to an edit that takes them", {text("b")}, {101}, IDCANCEL},
        {"K14 mnemonic of a group box goes to the first control inside", {key('P', kAlt)}, {201}, IDCANCEL},
        {"K15 alt with no mnemonic beeps and moves nothing", {key('Z', kAlt)}, {101}, IDCANCEL, {}, 1},
        {"K16 mnemonics ignore case", {key('B', kAlt | kShift)}, {202}, IDCANCEL, {202}},
    };
    for (const KeyCase& c : cases)
        run_case(c);
}

TEST_F(DialogKeyboardTest, TheEditGetsTheCharactersItWants)
{
    std::string typed;
    Script script({[] { type_text("Hi b"); }, [&typed] {
                       char buffer[32];
                       GetDlgItemText(GetActiveWindow(), 101, buffer, sizeof buffer);
                       typed = buffer;
                       press(VK_ESCAPE);
                   }});
    EXPECT_EQ(run(keyboard_template()), IDCANCEL);
    EXPECT_EQ(typed, "Hi b");
}

TEST_F(DialogKeyboardTest, AnEditWithWantReturnKeepsEnterAndTheDialogStaysOpen)
{
    std::string typed;
    Script script({[] { press(VK_RETURN); }, [&typed] {
                       char buffer[32];
                       GetDlgItemText(GetActiveWindow(), 101, buffer, sizeof buffer);
                       typed = buffer;
                       press(VK_ESCAPE);
                   }});
    EXPECT_EQ(run(keyboard_template(ES_MULTILINE | ES_WANTRETURN)), IDCANCEL);
    EXPECT_EQ(typed, "\r");
}

TEST_F(DialogKeyboardTest, EnterWithTheDefaultButtonDisabledBeepsInsteadOfPressingIt)
{
    clear_beep_record();
    Script script({[] {
                       EnableWindow(GetDlgItem(GetActiveWindow(), IDOK), FALSE);
                       press(VK_RETURN);
                   },
                   [] { press(VK_ESCAPE); }});
    EXPECT_EQ(run(keyboard_template()), IDCANCEL);
    EXPECT_EQ(beep_record().size(), 1u);
    EXPECT_EQ(script.steps_left(), 0u) << "Enter did not end the dialog";
}

TEST_F(DialogKeyboardTest, TheFocusedPushButtonIsDrawnAsTheDefaultOne)
{
    auto type_of = [](int id) { return GetWindowLong(GetDlgItem(GetActiveWindow(), id), GWL_STYLE) & BS_TYPEMASK; };
    std::vector<std::pair<LONG_PTR, LONG_PTR>> looks; // (OK, Cancel) after each step
    auto record = [&] { looks.emplace_back(type_of(IDOK), type_of(IDCANCEL)); };
    Script script({record, [] { press(VK_TAB, kShift); }, record, [] { press(VK_TAB); }, record,
                   [] { press(VK_ESCAPE); }});
    run(keyboard_template());
    EXPECT_EQ(looks, (std::vector<std::pair<LONG_PTR, LONG_PTR>>{{BS_DEFPUSHBUTTON, BS_PUSHBUTTON},
                                                                 {BS_PUSHBUTTON, BS_DEFPUSHBUTTON},
                                                                 {BS_DEFPUSHBUTTON, BS_PUSHBUTTON}}));
}

TEST_F(DialogKeyboardTest, DmSetDefIdChangesWhatEnterPresses)
{
    Script script({[] {
        HWND dialog = GetActiveWindow();
        SendMessage(dialog, DM_SETDEFID, IDCANCEL, 0);
        EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(IDCANCEL, DC_HASDEFID));
        press(VK_RETURN);
    }});
    EXPECT_EQ(run(keyboard_template()), IDCANCEL);
}

TEST_F(DialogKeyboardTest, NavigationSkipsDisabledAndHiddenControls)
{
    std::vector<int> focus;
    Script script({[] {
                       HWND dialog = GetActiveWindow();
                       EnableWindow(GetDlgItem(dialog, 201), FALSE);
                       ShowWindow(GetDlgItem(dialog, 301), SW_HIDE);
                       press(VK_TAB);
                   },
                   [&focus] { focus.push_back(focus_id()); press(VK_ESCAPE); }});
    run(keyboard_template());
    EXPECT_EQ(focus, std::vector<int>{IDOK});
}

TEST_F(DialogKeyboardTest, ClickingAButtonSendsWmCommandPackedAsWindows3Does)
{
    HWND cancel = 0;
    Script script({[&cancel] {
        cancel = GetDlgItem(GetActiveWindow(), IDCANCEL);
        click(cancel);
    }});
    EXPECT_EQ(run(keyboard_template()), IDCANCEL);
    ASSERT_FALSE(message_log().empty());
    const Logged& command = message_log().back();
    EXPECT_EQ(command.message, WM_COMMAND);
    EXPECT_EQ(command.wParam, IDCANCEL);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(command.lParam)), cancel);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(command.lParam)), BN_CLICKED);
}

TEST_F(DialogKeyboardTest, TheCloseBoxCancels)
{
    struct Case {
        const char* name;
        Action close;
    };
    const Case cases[] = {
        {"SC_CLOSE", [] { SendMessage(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [] { PostMessage(GetActiveWindow(), WM_CLOSE, 0, 0); }},
        {"double click on the system menu box",
         [] {
             RECT r;
             GetWindowRect(GetActiveWindow(), &r);
             click_at(POINT{static_cast<int16_t>(r.left + 8), static_cast<int16_t>(r.top + 10)}, true);
         }},
        {"Alt+F4", [] { press(VK_F4, kAlt); }},
    };
    for (const Case& c : cases) {
        Script script({c.close});
        EXPECT_EQ(run(keyboard_template()), IDCANCEL) << c.name;
        EXPECT_EQ(script.steps_left(), 0u) << c.name;
    }
}

} // namespace
} // namespace user_test

// The dialog manager with the standard controls themselves (BUTTON, EDIT,
// STATIC): what the stand-ins check in the other tests must hold with the
// real classes too.
#include "UserFixture.h"
#include "win/kernel/resource/DialogTemplate.h"

namespace user_test {
namespace {

class RealControlsTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        WNDCLASS wc;
        if (!GetClassInfo(0, "BUTTON", &wc) || !GetClassInfo(0, "EDIT", &wc) || !GetClassInfo(0, "STATIC", &wc))
            GTEST_SKIP() << "the standard controls are not linked in";
    }

    static std::vector<BYTE> real_template()
    {
        const DWORD v = WS_VISIBLE;
        user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 10, 10, 200, 150,
                                "Real", "MS Sans Serif", 8);
        b.add(5, 5, 40, 10, 100, v | SS_LEFT, kClassAtomStatic, "&Name:")
            .add(50, 5, 100, 12, 101, v | WS_BORDER | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL, kClassAtomEdit, "")
            .add(10, 35, 60, 10, 201, v | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kClassAtomButton, "&Alpha")
            .add(10, 47, 60, 10, 202, v | BS_AUTORADIOBUTTON, kClassAtomButton, "&Beta")
            .add(5, 80, 60, 10, 301, v | BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, kClassAtomButton, "&Check")
            .add(40, 120, 50, 14, IDOK, v | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, kClassAtomButton, "OK")
            .add(100, 120, 50, 14, IDCANCEL, v | BS_PUSHBUTTON | WS_TABSTOP, kClassAtomButton, "Cancel");
        return b.bytes();
    }
};

TEST_F(RealControlsTest, TheKeyboardInterfaceWorksWithTheStandardControls)
{
    std::vector<int> focus;
    std::string typed;
    std::vector<int> checked;
    auto note = [&focus] { focus.push_back(focus_id()); };
    Script script({[] { type_text("abc"); }, note, [] { press(VK_TAB); }, note, [] { press(VK_DOWN); }, note,
                   [] { press('C', kAlt); }, note, [] { press('N', kAlt); }, note,
                   [&] {
                       HWND dialog = GetActiveWindow();
                       char buffer[32];
                       GetDlgItemText(dialog, 101, buffer, sizeof buffer);
                       typed = buffer;
                       for (int id : {201, 202, 301})
                           if (IsDlgButtonChecked(dialog, id))
                               checked.push_back(id);
                       press(VK_RETURN);
                   }});
    EXPECT_EQ(run(real_template()), IDOK);
    EXPECT_EQ(focus, (std::vector<int>{101, 201, 202, 301, 101}));
    EXPECT_EQ(typed, "abc");
    EXPECT_EQ(checked, (std::vector<int>{202, 301}));
}

TEST_F(RealControlsTest, ClickingTheStandardButtonEndsTheDialog)
{
    Script script({[] { click(GetDlgItem(GetActiveWindow(), IDCANCEL)); }});
    EXPECT_EQ(run(real_template()), IDCANCEL);
}

TEST_F(RealControlsTest, MessageBoxWorksWithTheStandardControls)
{
    struct Case {
        UINT type;
        std::function<void()> answer;
        int expected;
    };
    const Case cases[] = {
        {MB_OK, [] { press(VK_RETURN); }, IDOK},
        {MB_YESNO, [] { press('N', kAlt); }, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, [] { press(VK_RETURN); }, IDCANCEL},
        {MB_YESNOCANCEL, [] { press(VK_TAB); press(VK_RETURN); }, IDNO},
        {MB_OKCANCEL, [] { click(GetDlgItem(GetActiveWindow(), IDOK)); }, IDOK},
    };
    for (const Case& c : cases) {
        Script script({c.answer});
        EXPECT_EQ(MessageBox(0, "Text & more", "Caption", c.type | MB_ICONQUESTION), c.expected) << c.type;
    }
}

} // namespace
} // namespace user_test

// MessageBox: the buttons of each type, the default button, Escape and the
// close box, the texts, and the message-box filter code.
#include "UserFixture.h"

namespace user_test {
namespace {

// MessageBox builds its dialog of the standard BUTTON and STATIC classes;
// these tests put the stand-ins under those names.
class MessageBoxTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        WNDCLASS wc;
        for (auto [name, stub] : {std::pair{"BUTTON", kTestButton}, std::pair{"STATIC", kTestStatic}}) {
            ASSERT_TRUE(GetClassInfo(0, stub, &wc));
            UnregisterClass(name, 0);
            wc.lpszClassName = name;
            ASSERT_TRUE(RegisterClass(&wc)) << name;
        }
    }
};

struct BoxCase {
    const char* name;
    UINT type;
    std::function<void()> answer;
    int expected;
};

TEST_F(MessageBoxTest, EachTypeAnswersWithTheButtonPressed)
{
    auto esc = [] { press(VK_ESCAPE); };
    auto enter = [] { press(VK_RETURN); };
    const BoxCase cases[] = {
        {"B01 OK with Enter", MB_OK, enter, IDOK},
        {"B02 OK with Escape", MB_OK, esc, IDOK},
        {"B03 OK/Cancel with Escape", MB_OKCANCEL, esc, IDCANCEL},
        {"B04 OK/Cancel, second button default", MB_OKCANCEL | MB_DEFBUTTON2, enter, IDCANCEL},
        {"B05 Yes/No with Alt+N", MB_YESNO | MB_ICONQUESTION, [] { press('N', kAlt); }, IDNO},
        {"B06 Yes/No with n", MB_YESNO, [] { type_text("n"); }, IDNO},
        {"B07 Yes/No/Cancel with Escape", MB_YESNOCANCEL | MB_ICONEXCLAMATION, esc, IDCANCEL},
        {"B08 Yes/No/Cancel, third default", MB_YESNOCANCEL | MB_DEFBUTTON3, enter, IDCANCEL},
        {"B09 Abort/Retry/Ignore with r", MB_ABORTRETRYIGNORE | MB_ICONSTOP, [] { type_text("r"); }, IDRETRY},
        {"B10 Retry/Cancel with the close box", MB_RETRYCANCEL,
         [] { SendMessage(GetActiveWindow(), WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
        {"B11 Yes/No ignores Escape, then Enter gives Yes", MB_YESNO, [] { press(VK_ESCAPE); press(VK_RETURN); },
         IDYES},
        {"B12 a button clicked", MB_OKCANCEL, [] { click(GetDlgItem(GetActiveWindow(), IDCANCEL)); }, IDCANCEL},
    };
    for (const BoxCase& c : cases) {
        Script script({c.answer});
        EXPECT_EQ(MessageBox(0, "Text", "Caption", c.type), c.expected) << c.name;
    }
}

TEST_F(MessageBoxTest, TheBoxShowsItsCaptionTextAndIconAndSitsOnTheScreenCentre)
{
    std::string caption, text;
    bool has_icon = false, centred = false;
    HWND host = make_host();
    bool owner_disabled = false;
    Script script({[&] {
        HWND box = GetActiveWindow();
        char buffer[128];
        GetWindowText(box, buffer, sizeof buffer);
        caption = buffer;
        GetDlgItemText(box, 0xFFFF, buffer, sizeof buffer);
        text = buffer;
        has_icon = GetDlgItem(box, 20) != 0;
        RECT screen, r;
        GetWindowRect(GetDesktopWindow(), &screen);
        GetWindowRect(box, &r);
        centred = r.left == (screen.right - (r.right - r.left)) / 2 && r.top == (screen.bottom - (r.bottom - r.top)) / 2;
        owner_disabled = !IsWindowEnabled(host);
        press(VK_RETURN);
    }});
    EXPECT_EQ(MessageBox(host, "Save & quit?", "Question", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(caption, "Question");
    EXPECT_EQ(text, "Save & quit?");
    EXPECT_TRUE(has_icon);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(owner_disabled);
    EXPECT_TRUE(IsWindowEnabled(host));
}

TEST_F(MessageBoxTest, ANullCaptionReadsError)
{
    std::string caption;
    Script script({[&] {
        char buffer[32];
        GetWindowText(GetActiveWindow(), buffer, sizeof buffer);
        caption = buffer;
        press(VK_RETURN);
    }});
    MessageBox(0, nullptr, nullptr, MB_OK);
    EXPECT_EQ(caption, "Error");
}

LRESULT record_code(int code, WPARAM wParam, LPARAM lParam);
int g_code = -1;
HHOOK g_hook = 0;
LRESULT record_code(int code, WPARAM wParam, LPARAM lParam)
{
    g_code = code;
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

TEST_F(MessageBoxTest, TheLoopFiltersWithMsgfMessageBox)
{
    g_code = -1;
    g_hook = SetWindowsHookEx(WH_MSGFILTER, record_code, 0, 0);
    Script script({[] { press(VK_RETURN); }});
    MessageBox(0, "x", "y", MB_OK);
    EXPECT_EQ(g_code, MSGF_MESSAGEBOX);
    UnhookWindowsHookEx(g_hook);
}

TEST_F(MessageBoxTest, HeadlessWithoutIdleHandlerGivesZero)
{
    EXPECT_EQ(MessageBox(0, "x", "y", MB_OK), 0);
}

TEST_F(MessageBoxTest, WithoutTheStandardControlsItGivesZero)
{
    UnregisterClass("BUTTON", 0);
    EXPECT_EQ(MessageBox(0, "x", "y", MB_OK), 0);
}

} // namespace
} // namespace user_test

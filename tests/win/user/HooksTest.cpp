// Message-filter hooks: called by the modal loop before the dialog sees a
// message, consuming what they return nonzero for, chained newest first.
#include "UserFixture.h"

namespace user_test {
namespace {

std::vector<std::string> g_calls;
HHOOK g_first = 0, g_second = 0;
int g_last_code = -99;

// Consumes Escape; passes everything else on.
LRESULT eat_escape(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    g_last_code = code;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        g_calls.push_back("eat");
        return 1;
    }
    return CallNextHookEx(g_first, code, wParam, lParam);
}

LRESULT first_hook(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message == WM_USER + 1)
        g_calls.push_back("first");
    return CallNextHookEx(g_first, code, wParam, lParam);
}

LRESULT second_hook(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message == WM_USER + 1)
        g_calls.push_back("second");
    return CallNextHookEx(g_second, code, wParam, lParam);
}

// Removes itself on its first call and still passes the message on.
LRESULT one_shot(int code, WPARAM wParam, LPARAM lParam)
{
    g_calls.push_back("one-shot");
    HHOOK self = g_second;
    UnhookWindowsHookEx(self);
    return CallNextHookEx(self, code, wParam, lParam);
}

class HooksTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        g_calls.clear();
        g_first = g_second = 0;
        g_last_code = -99;
    }
};

TEST_F(HooksTest, AMessageFilterHookConsumesAKeyBeforeTheDialogSeesIt)
{
    g_first = SetWindowsHookEx(WH_MSGFILTER, eat_escape, 0, 0);
    ASSERT_NE(g_first, 0u);
    Script script({[] { press(VK_ESCAPE); }, [] { press(VK_RETURN); }});
    EXPECT_EQ(run(keyboard_template()), IDOK) << "Escape never reached the dialog";
    EXPECT_EQ(g_calls, std::vector<std::string>{"eat"});
    EXPECT_EQ(g_last_code, MSGF_DIALOGBOX);
    EXPECT_TRUE(UnhookWindowsHookEx(g_first));
}

TEST_F(HooksTest, HooksChainNewestFirstAndAnUnhookedHookIsNotCalled)
{
    g_first = SetWindowsHookEx(WH_MSGFILTER, first_hook, 0, 0);
    g_second = SetWindowsHookEx(WH_MSGFILTER, second_hook, 0, 0);
    MSG msg;
    msg.message = WM_USER + 1;
    EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second", "first"}));
    g_calls.clear();
    EXPECT_TRUE(UnhookWindowsHookEx(g_second));
    EXPECT_FALSE(UnhookWindowsHookEx(g_second));
    CallMsgFilter(&msg, MSGF_DIALOGBOX);
    EXPECT_EQ(g_calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(UnhookWindowsHookEx(g_first));
    g_calls.clear();
    EXPECT_FALSE(CallMsgFilter(&msg, MSGF_DIALOGBOX));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(HooksTest, AHookThatUnhooksItselfStillReachesTheNextOne)
{
    g_first = SetWindowsHookEx(WH_MSGFILTER, first_hook, 0, 0);
    g_second = SetWindowsHookEx(WH_MSGFILTER, one_shot, 0, 0);
    MSG msg;
    msg.message = WM_USER + 1;
    CallMsgFilter(&msg, MSGF_DIALOGBOX);
    CallMsgFilter(&msg, MSGF_DIALOGBOX);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"one-shot", "first", "first"}));
    UnhookWindowsHookEx(g_first);
}

TEST_F(HooksTest, OnlyTheSupportedHookTypesAreAccepted)
{
    EXPECT_EQ(SetWindowsHookEx(WH_MSGFILTER, nullptr, 0, 0), 0u);
    EXPECT_EQ(SetWindowsHookEx(WH_JOURNALPLAYBACK, first_hook, 0, 0), 0u);
    EXPECT_NE(SetWindowsHookEx(WH_KEYBOARD, first_hook, 0, 0), 0u);
    EXPECT_EQ(CallNextHookEx(0, 0, 0, 0), 0);
}

LRESULT swallow_tab(int code, WPARAM wParam, LPARAM lParam)
{
    if (wParam == VK_TAB)
        return 1;
    return CallNextHookEx(g_first, code, wParam, lParam);
}

TEST_F(HooksTest, AKeyboardHookDiscardsKeysBeforeAnyWindowGetsThem)
{
    g_first = SetWindowsHookEx(WH_KEYBOARD, swallow_tab, 0, 0);
    std::vector<int> focus;
    Script script({[] { press(VK_TAB); }, [&focus] { focus.push_back(focus_id()); press(VK_ESCAPE); }});
    run(keyboard_template());
    EXPECT_EQ(focus, std::vector<int>{101});
    UnhookWindowsHookEx(g_first);
}

} // namespace
} // namespace user_test

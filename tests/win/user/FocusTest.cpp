// Focus, activation and the window under the pointer.
#include "UserFixture.h"

namespace user_test {
namespace {

class FocusTest : public UserTest {};

TEST_F(FocusTest, FocusMovesWithKillFocusThenSetFocusAndActivatesItsWindow)
{
    HWND a = make_host("a");
    HWND b = make_host("b");
    HWND a1 = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, a, 1, 0, nullptr);
    HWND b1 = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, b, 1, 0, nullptr);
    EXPECT_EQ(GetActiveWindow(), b) << "the window shown last is active";
    SetFocus(b1);
    message_log().clear();
    EXPECT_EQ(SetFocus(a1), b1);
    EXPECT_EQ(GetActiveWindow(), a);
    EXPECT_EQ(GetFocus(), a1);
    EXPECT_EQ(top_level_windows().front(), a) << "activation raises the window";
    std::vector<std::pair<HWND, UINT>> order;
    for (const Logged& e : message_log())
        if (e.message == WM_KILLFOCUS || e.message == WM_SETFOCUS || e.message == WM_ACTIVATE)
            order.emplace_back(e.hwnd, e.message);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), (std::pair<HWND, UINT>{b, WM_ACTIVATE}));
    EXPECT_EQ(order.back(), (std::pair<HWND, UINT>{a1, WM_SETFOCUS}));
    EXPECT_NE(std::find(order.begin(), order.end(), std::pair<HWND, UINT>{b1, WM_KILLFOCUS}), order.end());
}

TEST_F(FocusTest, DisablingOrDestroyingTheFocusWindowTakesTheFocusAway)
{
    HWND host = make_host();
    HWND child = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, host, 1, 0, nullptr);
    SetFocus(child);
    EnableWindow(child, FALSE);
    EXPECT_EQ(GetFocus(), 0);
    EnableWindow(child, TRUE);
    SetFocus(child);
    SetCapture(child);
    DestroyWindow(child);
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(FocusTest, HidingTheActiveWindowActivatesItsOwner)
{
    HWND owner = make_host("owner");
    HWND popup = CreateWindow(kTestWindow, "p", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, owner, 0, 0, nullptr);
    EXPECT_EQ(GetActiveWindow(), popup);
    ShowWindow(popup, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_FALSE(IsWindowVisible(popup));
}

TEST_F(FocusTest, WindowFromPointFindsTheDeepestVisibleEnabledWindow)
{
    HWND host = CreateWindow(kTestWindow, "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, 0, 0, 0, nullptr);
    HWND shown = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, host, 1, 0, nullptr);
    HWND hidden = CreateWindow(kTestWindow, "", WS_CHILD, 100, 10, 50, 50, host, 2, 0, nullptr);
    HWND disabled = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE | WS_DISABLED, 200, 10, 50, 50, host, 3, 0,
                                 nullptr);
    struct Case {
        POINT pt;
        HWND expected;
    };
    for (Case c : {Case{{20, 20}, shown}, Case{{110, 20}, host}, Case{{210, 20}, host}, Case{{400, 20}, 0}})
        EXPECT_EQ(WindowFromPoint(c.pt), c.expected) << c.pt.x;
    EXPECT_EQ(ChildWindowFromPoint(host, POINT{210, 20}), disabled) << "ChildWindowFromPoint takes any child";
    EXPECT_EQ(ChildWindowFromPoint(host, POINT{110, 20}), hidden);
    EXPECT_EQ(ChildWindowFromPoint(host, POINT{280, 280}), host);
}

TEST_F(FocusTest, GetMessageCallsTheIdleHandlerUntilAMessageArrives)
{
    HWND host = make_host();
    int calls = 0;
    set_idle_handler([&] {
        if (++calls == 3)
            PostMessage(host, WM_USER + 3, 0, 0);
        return true;
    });
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER + 3);
    EXPECT_EQ(calls, 3);
    set_idle_handler(nullptr);
}

} // namespace
} // namespace user_test

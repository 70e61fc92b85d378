// Window handles: never 0, stale after destruction, not reissued soon, and
// never a path to freed memory.
#include "UserFixture.h"

#include <set>

namespace user_test {
namespace {

class WindowTableTest : public UserTest {};

struct StaleCase {
    const char* name;
    std::function<bool(HWND)> neutral; // true when the call gave its neutral result
};

TEST_F(WindowTableTest, EveryCallOnAStaleHandleGivesItsNeutralResult)
{
    HWND parent = make_host();
    const StaleCase cases[] = {
        {"IsWindow", [](HWND h) { return !IsWindow(h); }},
        {"SendMessage", [](HWND h) { return SendMessage(h, WM_USER, 1, 2) == 0; }},
        {"PostMessage", [](HWND h) { return !PostMessage(h, WM_USER, 1, 2); }},
        {"SetWindowText", [](HWND h) { return !SetWindowText(h, "x"); }},
        {"GetWindowText", [](HWND h) { char b[8] = "junk"; return GetWindowText(h, b, 8) == 0 && b[0] == 0; }},
        {"GetWindowLong", [](HWND h) { return GetWindowLong(h, GWL_STYLE) == 0; }},
        {"SetWindowLong", [](HWND h) { return SetWindowLong(h, GWL_ID, 5) == 0; }},
        {"GetParent", [](HWND h) { return GetParent(h) == 0; }},
        {"GetWindowRect", [](HWND h) { RECT r; return !GetWindowRect(h, &r); }},
        {"ShowWindow", [](HWND h) { return !ShowWindow(h, SW_SHOW); }},
        {"SetFocus", [](HWND h) { return SetFocus(h) == 0 && GetFocus() != h; }},
        {"SetProp", [](HWND h) { return !SetProp(h, "p", 1); }},
        {"SetTimer", [](HWND h) { return SetTimer(h, 1, 10, nullptr) == 0; }},
        {"DestroyWindow", [](HWND h) { return !DestroyWindow(h); }},
        {"GetDlgItem", [](HWND h) { return GetDlgItem(h, 1) == 0; }},
    };
    for (const StaleCase& c : cases) {
        HWND child = CreateWindow(kTestWindow, "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 7, 0, nullptr);
        ASSERT_TRUE(IsWindow(child));
        ASSERT_TRUE(DestroyWindow(child));
        message_log().clear();
        EXPECT_TRUE(c.neutral(child)) << c.name;
        EXPECT_TRUE(logged_messages(child).empty()) << c.name << " reached the destroyed window";
    }
}

TEST_F(WindowTableTest, HandlesAreNeverZeroAndNotReissuedForThousandsOfWindows)
{
    std::set<HWND> seen;
    for (int i = 0; i < 6000; ++i) {
        HWND hwnd = CreateWindow(kTestWindow, "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
        ASSERT_NE(hwnd, 0);
        ASSERT_NE(hwnd, HWND_BOTTOM);
        ASSERT_NE(hwnd, HWND_TOPMOST);
        ASSERT_NE(hwnd, HWND_NOTOPMOST);
        EXPECT_TRUE(seen.insert(hwnd).second) << "handle " << hwnd << " came back after " << i << " windows";
        DestroyWindow(hwnd);
    }
}

TEST_F(WindowTableTest, LiveWindowsKeepTheirHandlesWhileOthersComeAndGo)
{
    HWND keeper = CreateWindow(kTestWindow, "keep", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
    for (int i = 0; i < 5000; ++i)
        DestroyWindow(CreateWindow(kTestWindow, "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr));
    char text[8];
    GetWindowText(keeper, text, sizeof text);
    EXPECT_STREQ(text, "keep");
}

// A window procedure that destroys its own window and then keeps using the handle.
LRESULT self_destroying_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER) {
        DestroyWindow(hwnd);
        // All of these must find nothing, not freed memory (ASan watches).
        SetWindowText(hwnd, "after");
        DefWindowProc(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("after"));
        SendMessage(hwnd, WM_USER + 1, 0, 0);
        return 42;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(WindowTableTest, AWindowDestroyedInsideItsOwnProcedureIsNotTouchedAfterwards)
{
    WNDCLASS wc;
    wc.lpfnWndProc = self_destroying_proc;
    wc.lpszClassName = "SelfDestroy";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND parent = make_host();
    HWND child = CreateWindow("SelfDestroy", "", WS_CHILD, 0, 0, 5, 5, parent, 1, 0, nullptr);
    EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 42);
    EXPECT_FALSE(IsWindow(child));
    EXPECT_EQ(GetWindow(parent, GW_CHILD), 0);
}

TEST_F(WindowTableTest, AMessagePostedToAWindowDestroyedBeforeItIsTakenIsDropped)
{
    HWND doomed = make_host("doomed");
    HWND other = make_host("other");
    ASSERT_TRUE(PostMessage(doomed, WM_USER + 7, 1, 0));
    ASSERT_TRUE(PostMessage(other, WM_USER + 8, 2, 0));
    DestroyWindow(doomed);
    HWND newcomer = make_host("newcomer");
    message_log().clear();
    MSG msg;
    std::vector<UINT> taken;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        taken.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(taken, std::vector<UINT>{WM_USER + 8});
    EXPECT_TRUE(logged_messages(newcomer).empty());
}

TEST_F(WindowTableTest, UnregisterClassFailsWhileWindowsOfTheClassExist)
{
    HWND hwnd = make_host();
    EXPECT_FALSE(UnregisterClass(kTestWindow, 0));
    DestroyWindow(hwnd);
    EXPECT_TRUE(UnregisterClass(kTestWindow, 0));
    EXPECT_EQ(CreateWindow(kTestWindow, "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
}

TEST_F(WindowTableTest, ExtraBytesAndPropertiesStayInsideTheirWindow)
{
    WNDCLASS wc;
    wc.lpfnWndProc = DefWindowProc;
    wc.cbWndExtra = 18;
    wc.lpszClassName = "Extra";
    ASSERT_TRUE(RegisterClass(&wc));
    HWND hwnd = CreateWindow("Extra", "", WS_POPUP, 0, 0, 1, 1, 0, 0, 0, nullptr);
    EXPECT_EQ(SetWindowLong(hwnd, 6, 0x12345678), 0);
    EXPECT_EQ(GetWindowLong(hwnd, 6), 0x12345678);
    EXPECT_EQ(GetWindowWord(hwnd, 6), 0x5678);
    EXPECT_EQ(SetWindowLong(hwnd, 15, 1), 0) << "a long at 15 would end past the 18 bytes";
    EXPECT_EQ(GetWindowLong(hwnd, 15), 0);
    EXPECT_EQ(SetWindowLongPtr(hwnd, 10, 99), 0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 10), 99);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 11), 0) << "a pointer at 11 would end past the 18 bytes";
    EXPECT_EQ(GetWindowWord(hwnd, 17), 0);
    EXPECT_EQ(GetWindowLong(hwnd, -100), 0);
    EXPECT_TRUE(SetProp(hwnd, "Old", 5));
    EXPECT_EQ(GetProp(hwnd, "old"), 5);
    EXPECT_EQ(RemoveProp(hwnd, "OLD"), 5);
    EXPECT_EQ(GetProp(hwnd, "Old"), 0);
}

LRESULT subclass_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
WNDPROC g_previous = nullptr;

LRESULT subclass_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER)
        return 7 + CallWindowProc(g_previous, hwnd, message, wParam, lParam);
    return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
}

TEST_F(WindowTableTest, SubclassingReplacesTheProcedureAndChainsToTheOldOne)
{
    HWND hwnd = make_host();
    g_previous = reinterpret_cast<WNDPROC>(
        SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclass_proc)));
    ASSERT_NE(g_previous, nullptr);
    message_log().clear();
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 7);
    EXPECT_EQ(logged_messages(hwnd), std::vector<UINT>{WM_USER}) << "the old procedure still ran";
    EXPECT_EQ(GetWindowLong(hwnd, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(subclass_proc));
}

} // namespace
} // namespace user_test

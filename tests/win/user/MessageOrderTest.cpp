// The order in which messages arrive: sent at once, posted in turn, creation
// and destruction sequences, WM_QUIT, timers and input.
#include "UserFixture.h"

namespace user_test {
namespace {

class MessageOrderTest : public UserTest {
protected:
    // Takes and dispatches everything waiting; the messages taken, in order.
    std::vector<UINT> pump()
    {
        std::vector<UINT> taken;
        MSG msg;
        while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
            taken.push_back(msg.message);
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return taken;
    }
};

TEST_F(MessageOrderTest, SendIsImmediatePostWaitsForTheQueueInOrder)
{
    HWND hwnd = make_host();
    message_log().clear();
    PostMessage(hwnd, WM_USER + 1, 0, 0);
    PostMessage(hwnd, WM_USER + 2, 0, 0);
    SendMessage(hwnd, WM_USER + 3, 0, 0);
    EXPECT_EQ(logged_messages(hwnd), std::vector<UINT>{WM_USER + 3});
    EXPECT_EQ(pump(), (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(logged_messages(hwnd), (std::vector<UINT>{WM_USER + 3, WM_USER + 1, WM_USER + 2}));
}

TEST_F(MessageOrderTest, CreationAndDestructionSendTheirMessagesInWindowsOrder)
{
    HWND parent = make_host();
    message_log().clear();
    HWND child = CreateWindow(kTestWindow, "c", WS_CHILD | WS_VISIBLE, 1, 2, 30, 40, parent, 9, 0, nullptr);
    std::vector<UINT> created = logged_messages(child);
    ASSERT_GE(created.size(), 4u);
    EXPECT_EQ(std::vector<UINT>(created.begin(), created.begin() + 4),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(logged_messages(parent), std::vector<UINT>{WM_PARENTNOTIFY});

    HWND grandchild = CreateWindow(kTestWindow, "g", WS_CHILD, 0, 0, 5, 5, child, 1, 0, nullptr);
    message_log().clear();
    DestroyWindow(child);
    std::vector<std::pair<HWND, UINT>> order;
    for (const Logged& e : message_log())
        if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
            order.emplace_back(e.hwnd, e.message);
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{
                         {child, WM_DESTROY}, {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(grandchild));
}

TEST_F(MessageOrderTest, OwnedWindowsAreDestroyedWithTheirOwner)
{
    HWND owner = make_host("owner");
    HWND owned = CreateWindow(kTestWindow, "owned", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, owner, 0, 0, nullptr);
    EXPECT_EQ(GetParent(owned), owner);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
}

TEST_F(MessageOrderTest, QuitComesAfterThePostedMessages)
{
    HWND hwnd = make_host();
    PostQuitMessage(3);
    PostMessage(hwnd, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_USER);
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3);
}

TEST_F(MessageOrderTest, GetMessageWithNothingToWaitForFailsInsteadOfHanging)
{
    clear_user_error();
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_NE(user_last_error().find("GetMessage"), std::string::npos);
}

TEST_F(MessageOrderTest, TimersFireOnTheVirtualClockOnly)
{
    HWND hwnd = make_host();
    SetTimer(hwnd, 5, 100, nullptr);
    SetTimer(hwnd, 6, 250, nullptr);
    message_log().clear();
    EXPECT_TRUE(pump().empty()) << "no time has passed";
    advance_virtual_time(100);
    EXPECT_EQ(pump(), std::vector<UINT>{WM_TIMER});
    message_log().clear();
    advance_virtual_time(200); // now 300: timer 5 (due at 200) and timer 6 (250), each once, oldest first
    pump();
    std::vector<WPARAM> ids;
    for (const Logged& e : message_log())
        if (e.message == WM_TIMER)
            ids.push_back(e.wParam);
    EXPECT_EQ(ids, (std::vector<WPARAM>{5, 6}));
    EXPECT_TRUE(KillTimer(hwnd, 5));
    EXPECT_FALSE(KillTimer(hwnd, 5));
    DestroyWindow(hwnd);
    DWORD due = 0;
    EXPECT_FALSE(next_timer_due(&due)) << "a destroyed window's timers go with it";
}

UINT g_timer_calls = 0;
void count_timer(HWND, UINT, UINT, DWORD) { ++g_timer_calls; }

TEST_F(MessageOrderTest, ATimerProcedureIsCalledByDispatchMessage)
{
    g_timer_calls = 0;
    UINT id = SetTimer(0, 0, 10, count_timer);
    EXPECT_NE(id, 0);
    advance_virtual_time(10);
    pump();
    EXPECT_EQ(g_timer_calls, 1u);
}

TEST_F(MessageOrderTest, KeysGoToTheFocusAsTheyAreTakenAndTranslateIntoCharacters)
{
    HWND host = make_host();
    HWND first = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, host, 1, 0, nullptr);
    HWND second = CreateWindow(kTestWindow, "", WS_CHILD | WS_VISIBLE, 10, 0, 5, 5, host, 2, 0, nullptr);
    SetFocus(first);
    type_text("A");
    inject_key('B', true); // addressed when taken: after the focus moves
    message_log().clear();
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)); // Shift down
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)); // 'A' down
    EXPECT_EQ(msg.hwnd, first);
    TranslateMessage(&msg);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.wParam, 'A');
    SetFocus(second);
    std::vector<HWND> targets;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
        if (msg.message == WM_KEYDOWN)
            targets.push_back(msg.hwnd);
    EXPECT_EQ(targets, std::vector<HWND>{second});
}

TEST_F(MessageOrderTest, AltMakesSystemKeysAndControlMakesControlCharacters)
{
    HWND host = make_host();
    SetFocus(host);
    press('X', kAlt);
    press('C', kControl);
    std::vector<std::pair<UINT, WPARAM>> seen;
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSCHAR || msg.message == WM_CHAR)
            seen.emplace_back(msg.message, msg.wParam);
        TranslateMessage(&msg);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<UINT, WPARAM>>{
                        {WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, 'X'}, {WM_SYSCHAR, 'x'}, {WM_CHAR, 3}}));
    EXPECT_FALSE(GetKeyState(VK_MENU) & 0x8000);
}

TEST_F(MessageOrderTest, ASecondPressBecomesADoubleClickOnlyForCsDblclksAndInTime)
{
    HWND host = make_host("host", 100, 100, 200, 200);
    POINT inside{150, 150};
    struct Case {
        DWORD gap;
        bool expect_double;
    };
    for (Case c : {Case{100, true}, Case{600, false}}) {
        advance_virtual_time(5000);
        message_log().clear();
        inject_mouse(inside, MouseButton::Left, MouseAction::Down);
        inject_mouse(inside, MouseButton::Left, MouseAction::Up);
        pump();
        advance_virtual_time(c.gap);
        inject_mouse(inside, MouseButton::Left, MouseAction::Down);
        inject_mouse(inside, MouseButton::Left, MouseAction::Up);
        pump();
        std::vector<UINT> presses;
        for (UINT m : logged_messages(host))
            if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK)
                presses.push_back(m);
        EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, c.expect_double ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN}))
            << "gap " << c.gap;
    }
}

TEST_F(MessageOrderTest, MouseMessagesCarryClientCoordinatesAndTheCaptionIsNonClient)
{
    HWND host = make_host("host", 100, 100, 200, 200);
    POINT origin{0, 0};
    ClientToScreen(host, &origin);
    message_log().clear();
    click_at(POINT{static_cast<int16_t>(origin.x + 7), static_cast<int16_t>(origin.y + 9)});
    click_at(POINT{150, 105}); // in the caption
    pump();
    bool client = false, caption = false;
    for (const Logged& e : message_log()) {
        if (e.message == WM_LBUTTONDOWN && e.hwnd == host) {
            EXPECT_EQ(LOWORD(static_cast<DWORD>(e.lParam)), 7);
            EXPECT_EQ(HIWORD(static_cast<DWORD>(e.lParam)), 9);
            EXPECT_TRUE(e.wParam & MK_LBUTTON);
            client = true;
        }
        if (e.message == WM_NCLBUTTONDOWN && e.hwnd == host && e.wParam == HTCAPTION)
            caption = true;
    }
    EXPECT_TRUE(client);
    EXPECT_TRUE(caption);
}

} // namespace
} // namespace user_test

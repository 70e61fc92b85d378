// A message posted to a window after it was destroyed is dropped, also when a
// new window has taken the destroyed window's slot in the handle table: a host
// that posts a late command to a closed dialog never reaches the next one.
#include "win/windows.h"

#include <gtest/gtest.h>

namespace {

int g_commands = 0;

win::LRESULT counting_procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    if (message == win::WM_COMMAND && wParam == 991)
        ++g_commands;
    return win::DefWindowProc(hwnd, message, wParam, lParam);
}

win::HWND make_window()
{
    static bool registered = false;
    if (!registered) {
        win::WNDCLASS wc {};
        wc.lpfnWndProc = counting_procedure;
        wc.lpszClassName = "StaleHandleTarget";
        registered = win::RegisterClass(&wc) != 0;
    }
    return win::CreateWindow("StaleHandleTarget", "", win::WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
}

void dispatch_all()
{
    win::MSG message {};
    while (win::PeekMessage(&message, 0, 0, 0, win::PM_REMOVE))
        win::DispatchMessage(&message);
}

TEST(StaleHandleTest, CommandsForAClosedWindowNeverReachTheWindowInItsSlot)
{
    win::HWND closed = make_window();
    ASSERT_NE(closed, 0);
    win::DestroyWindow(closed);
    // Windows come and go until one reuses the closed window's slot.
    win::HWND successor = 0;
    for (int i = 0; i < 10000 && !successor; ++i) {
        win::HWND window = make_window();
        if ((window & 0x0FFF) == (closed & 0x0FFF))
            successor = window;
        else
            win::DestroyWindow(window);
    }
    ASSERT_NE(successor, 0) << "no window reused the slot";
    EXPECT_NE(successor, closed);

    g_commands = 0;
    EXPECT_FALSE(win::PostMessage(closed, win::WM_COMMAND, 991, 0));
    EXPECT_EQ(win::SendMessage(closed, win::WM_COMMAND, 991, 0), 0);
    dispatch_all();
    EXPECT_EQ(g_commands, 0);
    win::PostMessage(successor, win::WM_COMMAND, 991, 0);
    dispatch_all();
    EXPECT_EQ(g_commands, 1); // the comparison can fail: the live window does get it
    win::DestroyWindow(successor);
}

TEST(StaleHandleTest, MessagesQueuedBeforeTheWindowClosedAreDroppedWithIt)
{
    win::HWND window = make_window();
    g_commands = 0;
    win::PostMessage(window, win::WM_COMMAND, 991, 0);
    win::DestroyWindow(window);
    win::HWND next = make_window();
    dispatch_all();
    EXPECT_EQ(g_commands, 0);
    win::DestroyWindow(next);
}

} // namespace

// Showing and enabling windows (invalidating them is in Paint.cpp).
#include "win/user/UserInternal.h"

namespace win {

using namespace user;

BOOL ShowWindow(HWND hwnd, int command)
{
    Window* window = find_window(hwnd);
    if (!window || hwnd == desktop_handle())
        return FALSE;
    bool was_visible = (window->style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    bool top = is_top_level(*window);
    if (show != was_visible) {
        SendMessage(hwnd, WM_SHOWWINDOW, show, 0);
        if (!(window = find_window(hwnd)))
            return was_visible;
        if (show)
            window->style |= WS_VISIBLE;
        else
            window->style &= ~WS_VISIBLE;
        note_change(window);
    }
    if (!show) {
        if (top && top_level_of(GetActiveWindow()) == hwnd)
            activate_other_than(hwnd);
        return was_visible;
    }
    bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
    if (top && activate && !(window->style & WS_DISABLED))
        SetActiveWindow(hwnd);
    return was_visible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    Window* window = find_window(hwnd);
    if (!window)
        return FALSE;
    for (; window; window = find_window(window->parent))
        if (!(window->style & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* window = find_window(hwnd);
    if (!window)
        return FALSE;
    bool was_disabled = (window->style & WS_DISABLED) != 0;
    if (was_disabled == !enable)
        return was_disabled;
    if (enable)
        window->style &= ~WS_DISABLED;
    else
        window->style |= WS_DISABLED;
    note_change(window);
    if (!enable) {
        // A disabled window can hold neither the keyboard nor the mouse.
        if (is_within(hwnd, GetFocus()) && !is_top_level(*window))
            SetFocus(0);
        if (is_within(hwnd, GetCapture()))
            ReleaseCapture();
    }
    if (find_window(hwnd))
        SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return was_disabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window && !(window->style & WS_DISABLED);
}

BOOL BringWindowToTop(HWND hwnd)
{
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

} // namespace win

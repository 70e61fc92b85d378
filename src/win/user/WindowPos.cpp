// Moving, sizing and restacking windows: SetWindowPos and MoveWindow.
#include "win/user/UserInternal.h"

#include <algorithm>

namespace win::user {
namespace {

void apply_move(Window& window, HWND hwnd, bool moved, bool sized)
{
    note_change(&window);
    if (moved) {
        Insets in = nonclient_insets(window);
        SendMessage(hwnd, WM_MOVE, 0,
                    MAKELONG(static_cast<WORD>(window.x + in.left), static_cast<WORD>(window.y + in.top)));
    }
    if (sized && find_window(hwnd)) {
        RECT client;
        GetClientRect(hwnd, &client);
        SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELONG(client.right, client.bottom));
    }
}

void reorder(Window& window, HWND hwnd, HWND insert_after)
{
    Window* parent = find_window(window.parent);
    if (!parent)
        return;
    if (is_top_level(window) && (insert_after == HWND_TOP || insert_after == HWND_TOPMOST ||
                                 insert_after == HWND_NOTOPMOST)) {
        bring_to_top(hwnd);
        return;
    }
    auto& list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    auto after = std::find(list.begin(), list.end(), insert_after);
    if (insert_after == HWND_TOP || insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST)
        list.insert(list.begin(), hwnd);
    else if (insert_after == HWND_BOTTOM || after == list.end())
        list.push_back(hwnd);
    else
        list.insert(after + 1, hwnd);
    note_change();
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    return SetWindowPos(hwnd, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags)
{
    Window* window = find_window(hwnd);
    if (!window || hwnd == desktop_handle())
        return FALSE;
    WINDOWPOS pos{hwnd, insert_after, x, y, cx, cy, flags};
    SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(window = find_window(hwnd)))
        return FALSE;
    bool moved = !(pos.flags & SWP_NOMOVE) && (window->x != pos.x || window->y != pos.y);
    bool sized = !(pos.flags & SWP_NOSIZE) && (window->width != pos.cx || window->height != pos.cy);
    if (moved) {
        window->x = pos.x;
        window->y = pos.y;
    }
    if (sized) {
        window->width = std::max(0, pos.cx);
        window->height = std::max(0, pos.cy);
    }
    if (!(pos.flags & SWP_NOZORDER))
        reorder(*window, hwnd, pos.hwndInsertAfter);
    apply_move(*window, hwnd, moved, sized);
    if (!find_window(hwnd))
        return FALSE;
    if (pos.flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, (pos.flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (pos.flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    window = find_window(hwnd);
    if (window && is_top_level(*window) && !(pos.flags & SWP_NOACTIVATE) && (window->style & WS_VISIBLE) &&
        !(window->style & WS_DISABLED))
        SetActiveWindow(hwnd);
    if (find_window(hwnd))
        SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return TRUE;
}

} // namespace win

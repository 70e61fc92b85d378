// Window geometry: non-client insets, coordinates, moving and sizing, hit
// testing and the system metrics they rest on.
//
// Non-client layout (what the renderer draws in the insets):
//   frame   WS_THICKFRAME: SM_CXFRAME; WS_EX_DLGMODALFRAME or a dialog frame
//           without border: SM_CXDLGFRAME; WS_BORDER: SM_CXBORDER
//   caption WS_CAPTION: SM_CYCAPTION - SM_CYBORDER below the top frame
//           (the caption's bottom line is the client's top border)
//   bars    WS_VSCROLL: SM_CXVSCROLL at the right, WS_HSCROLL: SM_CYHSCROLL
//           at the bottom, sharing their outer line with a frame
#include "win/user/UserInternal.h"

#include <algorithm>
#include <cstdlib>

namespace win::user {
namespace {

constexpr int kBorder = 1;
constexpr int kDialogFrame = 4;
constexpr int kThickFrame = 4;
constexpr int kCaption = 20;
constexpr int kScrollBar = 17;
constexpr int kButtonBox = 18;

int16_t clamp16(int value)
{
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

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

// The deepest visible descendant of parent at a screen point; a disabled
// child stops the descent at its parent.
HWND deepest_at(HWND parent, int sx, int sy, LRESULT* hit)
{
    Window* window = find_window(parent);
    if (!window)
        return 0;
    for (HWND child : children_of(parent)) {
        Window* c = find_window(child);
        if (!c || !(c->style & WS_VISIBLE))
            continue;
        int cx = 0, cy = 0;
        window_origin_on_screen(*c, &cx, &cy);
        if (sx < cx || sy < cy || sx >= cx + c->width || sy >= cy + c->height)
            continue;
        if (c->style & WS_DISABLED)
            break;
        HWND found = deepest_at(child, sx, sy, hit);
        if (found == child) {
            LRESULT code = SendMessage(child, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(sx), static_cast<WORD>(sy)));
            if (code == HTTRANSPARENT)
                continue;
            *hit = code;
        }
        return found;
    }
    *hit = SendMessage(parent, WM_NCHITTEST, 0, MAKELONG(static_cast<WORD>(sx), static_cast<WORD>(sy)));
    return parent;
}

} // namespace

RECT make_rect(int left, int top, int right, int bottom)
{
    return RECT{clamp16(left), clamp16(top), clamp16(right), clamp16(bottom)};
}

POINT make_point(int x, int y)
{
    return POINT{clamp16(x), clamp16(y)};
}

Insets frame_insets(DWORD style, DWORD ex_style)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = kThickFrame;
    else if ((ex_style & WS_EX_DLGMODALFRAME) || (style & WS_CAPTION) == WS_DLGFRAME)
        frame = kDialogFrame;
    else if (style & WS_BORDER)
        frame = kBorder;
    Insets in{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION)
        in.top += kCaption - kBorder;
    return in;
}

Insets nonclient_insets(const Window& window)
{
    Insets in = frame_insets(window.style, window.ex_style);
    int shared = in.right > 0 ? kBorder : 0;
    if (window.style & WS_VSCROLL)
        in.right += kScrollBar - shared;
    if (window.style & WS_HSCROLL)
        in.bottom += kScrollBar - shared;
    // The client area never has a negative size.
    in.right = std::min(in.right, std::max(0, window.width - in.left));
    in.bottom = std::min(in.bottom, std::max(0, window.height - in.top));
    return in;
}

void window_origin_on_screen(const Window& window, int* x, int* y)
{
    *x = window.x;
    *y = window.y;
    for (Window* p = find_window(window.parent); p; p = find_window(p->parent)) {
        Insets in = nonclient_insets(*p);
        *x += p->x + in.left;
        *y += p->y + in.top;
    }
}

void client_origin_on_screen(const Window& window, int* x, int* y)
{
    window_origin_on_screen(window, x, y);
    Insets in = nonclient_insets(window);
    *x += in.left;
    *y += in.top;
}

LRESULT default_hit_test(const Window& window, int sx, int sy)
{
    int wx = 0, wy = 0;
    window_origin_on_screen(window, &wx, &wy);
    int x = sx - wx, y = sy - wy;
    if (x < 0 || y < 0 || x >= window.width || y >= window.height)
        return HTNOWHERE;
    Insets frame = frame_insets(window.style, window.ex_style);
    Insets all = nonclient_insets(window);
    if (x >= all.left && y >= all.top && x < window.width - all.right && y < window.height - all.bottom)
        return HTCLIENT;
    bool caption = (window.style & WS_CAPTION) == WS_CAPTION;
    int caption_top = frame.left;
    if (caption && y >= caption_top && y < frame.top && x >= frame.left && x < window.width - frame.right) {
        if ((window.style & WS_SYSMENU) && x < frame.left + kButtonBox)
            return HTSYSMENU;
        return HTCAPTION;
    }
    if ((window.style & WS_VSCROLL) && x >= window.width - all.right && y >= all.top && y < window.height - all.bottom)
        return HTVSCROLL;
    if ((window.style & WS_HSCROLL) && y >= window.height - all.bottom && x >= all.left && x < window.width - all.right)
        return HTHSCROLL;
    if (window.style & WS_THICKFRAME)
        return HTBORDER;
    return frame.left > 0 ? HTBORDER : HTNOWHERE;
}

HWND mouse_target(int sx, int sy, LRESULT* hit)
{
    *hit = HTNOWHERE;
    for (HWND top : children_of(desktop_handle())) {
        Window* w = find_window(top);
        if (!w || !(w->style & WS_VISIBLE))
            continue;
        if (sx < w->x || sy < w->y || sx >= w->x + w->width || sy >= w->y + w->height)
            continue;
        HWND found = deepest_at(top, sx, sy, hit);
        if (found == top && *hit == HTTRANSPARENT)
            continue;
        return found;
    }
    return 0;
}

} // namespace win::user

namespace win {

using namespace user;

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: {
        refresh_desktop_size();
        Window* desktop = find_window(desktop_handle());
        return desktop ? desktop->width : 0;
    }
    case SM_CYSCREEN: {
        refresh_desktop_size();
        Window* desktop = find_window(desktop_handle());
        return desktop ? desktop->height : 0;
    }
    case SM_CYFULLSCREEN: return GetSystemMetrics(SM_CYSCREEN) - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScrollBar;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kThickFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU:
    case SM_CXSIZE:
    case SM_CYSIZE: return kButtonBox;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    if (hwnd == desktop_handle())
        refresh_desktop_size();
    Window* window = find_window(hwnd);
    if (!window || !rect)
        return FALSE;
    int x = 0, y = 0;
    window_origin_on_screen(*window, &x, &y);
    *rect = make_rect(x, y, x + window->width, y + window->height);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    if (hwnd == desktop_handle())
        refresh_desktop_size();
    Window* window = find_window(hwnd);
    if (!window || !rect)
        return FALSE;
    Insets in = nonclient_insets(*window);
    *rect = make_rect(0, 0, std::max(0, window->width - in.left - in.right),
                      std::max(0, window->height - in.top - in.bottom));
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point)
{
    Window* window = find_window(hwnd);
    if (!window || !point)
        return FALSE;
    int x = 0, y = 0;
    client_origin_on_screen(*window, &x, &y);
    *point = make_point(point->x + x, point->y + y);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point)
{
    Window* window = find_window(hwnd);
    if (!window || !point)
        return FALSE;
    int x = 0, y = 0;
    client_origin_on_screen(*window, &x, &y);
    *point = make_point(point->x - x, point->y - y);
    return TRUE;
}

void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    if (!points)
        return;
    int fx = 0, fy = 0, tx = 0, ty = 0;
    if (Window* w = find_window(from))
        client_origin_on_screen(*w, &fx, &fy);
    if (Window* w = find_window(to))
        client_origin_on_screen(*w, &tx, &ty);
    for (UINT i = 0; i < count; ++i)
        points[i] = make_point(points[i].x + fx - tx, points[i].y + fy - ty);
}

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

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD ex_style)
{
    if (!rect)
        return FALSE;
    Insets in = frame_insets(style, ex_style);
    int menu_height = menu ? GetSystemMetrics(SM_CYMENU) : 0;
    *rect = make_rect(rect->left - in.left, rect->top - in.top - menu_height, rect->right + in.right,
                      rect->bottom + in.bottom);
    return TRUE;
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}

HWND WindowFromPoint(POINT screen_point)
{
    for (HWND top : children_of(desktop_handle())) {
        Window* w = find_window(top);
        if (!w || !(w->style & WS_VISIBLE))
            continue;
        if (screen_point.x < w->x || screen_point.y < w->y || screen_point.x >= w->x + w->width ||
            screen_point.y >= w->y + w->height)
            continue;
        HWND found = top;
        for (bool descended = true; descended;) {
            descended = false;
            for (HWND child : children_of(found)) {
                Window* c = find_window(child);
                if (!c || !(c->style & WS_VISIBLE))
                    continue;
                int cx = 0, cy = 0;
                window_origin_on_screen(*c, &cx, &cy);
                if (screen_point.x < cx || screen_point.y < cy || screen_point.x >= cx + c->width ||
                    screen_point.y >= cy + c->height)
                    continue;
                if (!(c->style & WS_DISABLED)) {
                    found = child;
                    descended = true;
                }
                break;
            }
        }
        return found;
    }
    return 0;
}

HWND ChildWindowFromPoint(HWND parent, POINT client_point)
{
    Window* window = find_window(parent);
    if (!window)
        return 0;
    RECT client;
    GetClientRect(parent, &client);
    if (!PtInRect(&client, client_point))
        return 0;
    for (HWND child : window->children) {
        Window* c = find_window(child);
        if (c && client_point.x >= c->x && client_point.y >= c->y && client_point.x < c->x + c->width &&
            client_point.y < c->y + c->height)
            return child;
    }
    return parent;
}

} // namespace win

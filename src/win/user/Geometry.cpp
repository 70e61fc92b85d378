// Window geometry: non-client insets, window and client rectangles, and
// coordinates between windows and the screen.
//
// Non-client layout (what the renderer draws in the insets):
//   frame   WS_THICKFRAME: SM_CXFRAME; WS_EX_DLGMODALFRAME or a dialog frame
//           without border: SM_CXDLGFRAME; WS_BORDER: SM_CXBORDER
//   caption WS_CAPTION: SM_CYCAPTION - SM_CYBORDER below the top frame
//           (the caption's bottom line is the client's top border)
//   bars    WS_VSCROLL: SM_CXVSCROLL at the right, WS_HSCROLL: SM_CYHSCROLL
//           at the bottom, sharing their outer line with a frame
#include "win/user/Metrics.h"
#include "win/user/UserInternal.h"

#include <algorithm>
#include <cstdlib>

namespace win::user {
namespace {

int16_t clamp16(int value)
{
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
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

} // namespace win::user

namespace win {

using namespace user;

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

} // namespace win

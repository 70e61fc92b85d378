// Which window is at a point: the hit test of the non-client parts, the
// window a mouse event goes to, WindowFromPoint and ChildWindowFromPoint.
#include "win/user/Metrics.h"
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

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

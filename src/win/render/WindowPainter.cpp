#include "win/render/WindowPainter.h"

#include "win/render/Views.h"

#include "win/user/Trace.h"

namespace win::render {
namespace {

// The client area in window coordinates.
Box client_in_window(HWND hwnd, const RECT& window)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return Box::sized(origin.x - window.left, origin.y - window.top, client.right, client.bottom);
}

void paint_caret(const PaintTarget& t)
{
    const CaretState caret = caret_state();
    if (caret.hwnd != t.hwnd || !caret.visible)
        return;
    t.client_canvas().invert(Box::sized(caret.position.x, caret.position.y, caret.size.cx, caret.size.cy));
}

} // namespace

void paint_window_tree(const Canvas& canvas, HWND hwnd, int x, int y)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    if (!(style & WS_VISIBLE))
        return;
    RECT window{};
    GetWindowRect(hwnd, &window);
    const Box frame{0, 0, window.right - window.left, window.bottom - window.top};
    const Canvas c = canvas.moved(x, y).clipped(frame);
    if (c.empty())
        return;
    if (trace::on(trace::kPaint))
        trace::painted(hwnd, window, c.local_clip().rect());
    PaintTarget t;
    t.hwnd = hwnd;
    t.canvas = c;
    t.window = frame;
    t.client = client_in_window(hwnd, window);
    t.look = &painter_for(look_of(hwnd));
    t.style = style;
    t.enabled = !(style & WS_DISABLED);
    t.focused = GetFocus() == hwnd;
    t.font = font_of(hwnd);
    paint_nonclient(t);
    view_of(hwnd)(t);

    // Siblings do not clip each other: as in Windows, they paint from the top
    // of the z-order down (in creation order), so where two overlap the one
    // created later shows, and a group box never hides what it groups.
    const Canvas inside = t.client_canvas();
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT box{};
        GetWindowRect(child, &box);
        paint_window_tree(inside, child, box.left - origin.x, box.top - origin.y);
    }
    paint_caret(t);
}

} // namespace win::render

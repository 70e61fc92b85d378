// Scroll bars: a window's own bars (WS_HSCROLL / WS_VSCROLL, drawn in its
// non-client area) and, through SBM_ messages, SCROLLBAR controls.
//
// A press on a window's own bar is tracked here until the button is
// released, as Windows does in a loop of its own:
//   arrow            SB_LINEUP / SB_LINEDOWN, then SB_ENDSCROLL on release
//   above/below thumb SB_PAGEUP / SB_PAGEDOWN, then SB_ENDSCROLL
//   thumb            SB_THUMBTRACK while dragged, SB_THUMBPOSITION and
//                    SB_ENDSCROLL on release
// The window moves its own position (SetScrollPos) when it gets the codes.
#include "win/user/UserInternal.h"

#include <algorithm>

namespace win::user {
namespace {

constexpr int kArrow = 17;
constexpr int kThumb = 17;

ScrollRange* range_of(Window& window, int bar)
{
    if (bar == SB_HORZ)
        return &window.hscroll;
    if (bar == SB_VERT)
        return &window.vscroll;
    return nullptr;
}

DWORD style_of(int bar)
{
    return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
}

// The geometry of a bar along its axis, in pixels from its start.
struct BarLayout {
    int start = 0;  // screen coordinate of the bar's start along its axis
    int length = 0;
    int arrow = 0;
    int thumb = 0;  // thumb offset from the start
    int thumb_size = 0;
};

BarLayout layout(const Window& window, int bar)
{
    BarLayout l;
    int wx = 0, wy = 0;
    window_origin_on_screen(window, &wx, &wy);
    Insets in = nonclient_insets(window);
    if (bar == SB_VERT) {
        l.start = wy + in.top;
        l.length = window.height - in.top - in.bottom;
    } else {
        l.start = wx + in.left;
        l.length = window.width - in.left - in.right;
    }
    l.length = std::max(0, l.length);
    l.arrow = std::min(kArrow, l.length / 2);
    int track = l.length - 2 * l.arrow;
    l.thumb_size = track >= kThumb ? kThumb : 0;
    const ScrollRange& r = bar == SB_VERT ? window.vscroll : window.hscroll;
    int span = r.max - r.min;
    l.thumb = l.arrow + (span > 0 ? (r.pos - r.min) * (track - l.thumb_size) / span : 0);
    return l;
}

int position_for_thumb(const Window& window, int bar, const BarLayout& l, int thumb)
{
    const ScrollRange& r = bar == SB_VERT ? window.vscroll : window.hscroll;
    int room = l.length - 2 * l.arrow - l.thumb_size;
    if (room <= 0)
        return r.min;
    int offset = std::clamp(thumb - l.arrow, 0, room);
    return r.min + (offset * (r.max - r.min) + room / 2) / room;
}

int axis(POINT pt, int bar)
{
    return bar == SB_VERT ? pt.y : pt.x;
}

} // namespace

void track_window_scroll_bar(HWND hwnd, int bar, POINT screen_point)
{
    Window* window = find_window(hwnd);
    if (!window)
        return;
    UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    BarLayout l = layout(*window, bar);
    int at = axis(screen_point, bar) - l.start;
    bool on_thumb = l.thumb_size > 0 && at >= l.thumb && at < l.thumb + l.thumb_size;
    if (!on_thumb) {
        WPARAM code = at < l.arrow ? SB_LINEUP
                      : at >= l.length - l.arrow ? SB_LINEDOWN
                      : at < l.thumb ? SB_PAGEUP
                                     : SB_PAGEDOWN;
        SendMessage(hwnd, message, code, 0);
    }
    SetCapture(hwnd);
    int grab = at - l.thumb;
    int position = window->vscroll.pos;
    if ((window = find_window(hwnd)))
        position = (bar == SB_VERT ? window->vscroll : window->hscroll).pos;
    for (;;) {
        MSG msg;
        if (!take_message(&msg, 0, 0, 0, true)) {
            if (!run_idle())
                break;
            continue;
        }
        if (!IsWindow(hwnd))
            return;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP)
            break;
        if (msg.message == WM_MOUSEMOVE && on_thumb && (window = find_window(hwnd))) {
            int now = axis(msg.pt, bar) - l.start;
            position = position_for_thumb(*window, bar, l, now - grab);
            SendMessage(hwnd, message, SB_THUMBTRACK, MAKELONG(static_cast<WORD>(position), 0));
            continue;
        }
        if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST)
            continue;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (GetCapture() == hwnd)
        ReleaseCapture();
    if (on_thumb && IsWindow(hwnd))
        SendMessage(hwnd, message, SB_THUMBPOSITION, MAKELONG(static_cast<WORD>(position), 0));
    if (IsWindow(hwnd))
        SendMessage(hwnd, message, SB_ENDSCROLL, 0);
}

void reset_scroll_tracking() {}

} // namespace win::user

namespace win {

using namespace user;

void SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw)
{
    if (bar == SB_CTL) {
        SendMessage(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, 0,
                    MAKELONG(static_cast<WORD>(min), static_cast<WORD>(max)));
        return;
    }
    Window* window = find_window(hwnd);
    if (!window)
        return;
    for (int each : {SB_HORZ, SB_VERT}) {
        if (bar != each && bar != SB_BOTH)
            continue;
        ScrollRange* r = range_of(*window, each);
        r->min = min;
        r->max = std::max(min, max);
        r->pos = std::clamp(r->pos, r->min, r->max);
        // A bar with nothing to scroll is removed, as in Windows.
        if (min == max)
            window->style &= ~style_of(each);
        else
            window->style |= style_of(each);
    }
    note_change(window);
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw)
{
    if (bar == SB_CTL)
        return static_cast<int16_t>(SendMessage(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
    Window* window = find_window(hwnd);
    ScrollRange* r = window ? range_of(*window, bar) : nullptr;
    if (!r)
        return 0;
    int previous = r->pos;
    r->pos = std::clamp(pos, r->min, r->max);
    note_change(window);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar)
{
    if (bar == SB_CTL)
        return static_cast<int16_t>(SendMessage(hwnd, SBM_GETPOS, 0, 0));
    Window* window = find_window(hwnd);
    ScrollRange* r = window ? range_of(*window, bar) : nullptr;
    return r ? r->pos : 0;
}

void GetScrollRange(HWND hwnd, int bar, int* min, int* max)
{
    int lo = 0, hi = 0;
    if (bar == SB_CTL) {
        DWORD packed = static_cast<DWORD>(SendMessage(hwnd, SBM_GETRANGE, 0, 0));
        lo = static_cast<int16_t>(LOWORD(packed));
        hi = static_cast<int16_t>(HIWORD(packed));
    } else if (Window* window = find_window(hwnd)) {
        if (ScrollRange* r = range_of(*window, bar)) {
            lo = r->min;
            hi = r->max;
        }
    }
    if (min)
        *min = lo;
    if (max)
        *max = hi;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show)
{
    if (bar == SB_CTL) {
        ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
        return;
    }
    Window* window = find_window(hwnd);
    if (!window)
        return;
    for (int each : {SB_HORZ, SB_VERT}) {
        if (bar != each && bar != SB_BOTH)
            continue;
        if (show)
            window->style |= style_of(each);
        else
            window->style &= ~style_of(each);
    }
    note_change(window);
}

ScrollBarState scroll_bar_state(HWND hwnd, int bar)
{
    Window* window = find_window(hwnd);
    ScrollRange* r = window ? range_of(*window, bar) : nullptr;
    if (!r)
        return ScrollBarState{false, 0, 0, 0};
    return ScrollBarState{(window->style & style_of(bar)) != 0, r->min, r->max, r->pos};
}

} // namespace win

// The SCROLLBAR window procedure (SB_CTL): range and position through the
// SBM_ messages, and the user's mouse and keys reported to the parent as
// WM_VSCROLL / WM_HSCROLL with wParam = the code and lParam =
// MAKELONG(position, scroll bar). The bar never moves itself: the parent
// answers with SetScrollPos.
//
//   input                          | effect
//   -------------------------------+-------------------------------------------------------
//   press on an arrow / page area  | capture; SB_LINEUP / SB_LINEDOWN / SB_PAGEUP / SB_PAGEDOWN,
//                                  | repeated while held there (first after 400 ms, then every 100)
//   press on the thumb             | capture; each move: SB_THUMBTRACK with the tracked position
//   release after the thumb        | SB_THUMBPOSITION with the final position, then SB_ENDSCROLL
//   release after arrow or page    | SB_ENDSCROLL
//   arrows, PgUp/PgDn, Home/End    | (with the focus) the codes, SB_TOP / SB_BOTTOM; key up: SB_ENDSCROLL
#include "win/user/controls/ControlWindow.h"
#include "win/user/controls/ScrollModel.h"

namespace win::controls {

struct ScrollBarState {
    ScrollModel model;
    bool vertical = false;
    ScrollPart held = ScrollPart::None; // the arrow or page area a press holds
    int last_coordinate = 0;
};

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kFirstRepeat = 400;
constexpr UINT kNextRepeat = 100;

ScrollBarState* bar_of(HWND hwnd) { return state_of<ScrollBarState>(hwnd); }

void send_code(HWND hwnd, const ScrollBarState& s, WPARAM code, int pos = 0)
{
    if (HWND parent = GetParent(hwnd))
        SendMessage(parent, s.vertical ? WM_VSCROLL : WM_HSCROLL, code, MAKELONG(static_cast<WORD>(pos), hwnd));
}

WPARAM code_of(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LineUp: return SB_LINEUP;
    case ScrollPart::LineDown: return SB_LINEDOWN;
    case ScrollPart::PageUp: return SB_PAGEUP;
    default: return SB_PAGEDOWN;
    }
}

void sync_geometry(HWND hwnd, ScrollBarState& s)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    if (s.vertical)
        s.model.set_geometry(client.bottom, client.right);
    else
        s.model.set_geometry(client.right, client.bottom);
}

int along(const ScrollBarState& s, LPARAM lParam) { return s.vertical ? mouse_y(lParam) : mouse_x(lParam); }

void on_button_down(HWND hwnd, ScrollBarState& s, LPARAM lParam)
{
    if ((GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP) && GetFocus() != hwnd)
        SetFocus(hwnd);
    if (!IsWindow(hwnd) || bar_of(hwnd) != &s)
        return;
    const int at = along(s, lParam);
    const ScrollPart part = s.model.hit(at);
    if (part == ScrollPart::None)
        return;
    SetCapture(hwnd);
    s.last_coordinate = at;
    if (part == ScrollPart::Thumb) {
        s.model.begin_track(at);
    } else {
        s.held = part;
        s.model.set_pressed(part);
        SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
        send_code(hwnd, s, code_of(part));
    }
    repaint(hwnd);
}

void on_mouse_move(HWND hwnd, ScrollBarState& s, LPARAM lParam)
{
    s.last_coordinate = along(s, lParam);
    if (s.model.tracking()) {
        const int before = s.model.track_pos();
        const int now = s.model.track_to(s.last_coordinate);
        if (now != before) {
            repaint(hwnd);
            send_code(hwnd, s, SB_THUMBTRACK, now);
        }
    } else if (s.held != ScrollPart::None) {
        // Drawn pushed only while the pointer stays on the part it pressed.
        s.model.set_pressed(s.model.hit(s.last_coordinate) == s.held ? s.held : ScrollPart::None);
        repaint(hwnd);
    }
}

void on_timer(HWND hwnd, ScrollBarState& s)
{
    if (s.held == ScrollPart::None)
        return;
    SetTimer(hwnd, kRepeatTimer, kNextRepeat, nullptr);
    // A page area repeats until the thumb has come to the pointer.
    if (s.model.hit(s.last_coordinate) == s.held)
        send_code(hwnd, s, code_of(s.held));
}

void on_button_up(HWND hwnd, ScrollBarState& s)
{
    if (GetCapture() == hwnd)
        ReleaseCapture();
    KillTimer(hwnd, kRepeatTimer);
    if (s.model.tracking()) {
        const int pos = s.model.end_track();
        repaint(hwnd);
        send_code(hwnd, s, SB_THUMBPOSITION, pos);
        send_code(hwnd, s, SB_ENDSCROLL);
    } else if (s.held != ScrollPart::None) {
        s.held = ScrollPart::None;
        s.model.set_pressed(ScrollPart::None);
        repaint(hwnd);
        send_code(hwnd, s, SB_ENDSCROLL);
    }
}

bool key_code(WPARAM vk, WPARAM* code)
{
    switch (vk) {
    case VK_UP:
    case VK_LEFT: *code = SB_LINEUP; return true;
    case VK_DOWN:
    case VK_RIGHT: *code = SB_LINEDOWN; return true;
    case VK_PRIOR: *code = SB_PAGEUP; return true;
    case VK_NEXT: *code = SB_PAGEDOWN; return true;
    case VK_HOME: *code = SB_TOP; return true;
    case VK_END: *code = SB_BOTTOM; return true;
    default: return false;
    }
}

bool bar_message(HWND hwnd, ScrollBarState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case SBM_SETPOS:
        *result = s.model.set_pos(signed_word(wParam));
        if (lParam)
            repaint(hwnd);
        return true;
    case SBM_GETPOS: *result = s.model.pos(); return true;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        s.model.set_range(signed_word(LOWORD(static_cast<DWORD>(lParam))), signed_word(HIWORD(static_cast<DWORD>(lParam))));
        *result = s.model.pos();
        if (message == SBM_SETRANGEREDRAW)
            repaint(hwnd);
        return true;
    case SBM_GETRANGE:
        *result = MAKELONG(static_cast<WORD>(s.model.min()), static_cast<WORD>(s.model.max()));
        return true;
    case SBM_ENABLE_ARROWS: *result = TRUE; return true;
    default: return false;
    }
}

LRESULT dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        attach_state<ScrollBarState>(hwnd);
    ScrollBarState* s = bar_of(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (bar_message(hwnd, *s, message, wParam, lParam, &result))
        return result;
    WPARAM code = 0;
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        s->vertical = cs && (cs->style & SBS_VERT);
        sync_geometry(hwnd, *s);
        return 0;
    }
    case WM_NCDESTROY:
        destroy_state<ScrollBarState>(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SIZE: sync_geometry(hwnd, *s); repaint(hwnd); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: on_button_down(hwnd, *s, lParam); return 0;
    case WM_MOUSEMOVE: on_mouse_move(hwnd, *s, lParam); return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: on_button_up(hwnd, *s); return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer)
            on_timer(hwnd, *s);
        return 0;
    case WM_KEYDOWN:
        if (key_code(wParam, &code))
            send_code(hwnd, *s, code);
        return 0;
    case WM_KEYUP:
        if (key_code(wParam, &code))
            send_code(hwnd, *s, SB_ENDSCROLL);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KILLFOCUS: on_button_up(hwnd, *s); return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT scroll_bar_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return dispatch(hwnd, message, wParam, lParam); }

const ScrollModel* scroll_model_of(HWND hwnd)
{
    const ScrollBarState* s = bar_of(hwnd);
    return s ? &s->model : nullptr;
}

} // namespace win::controls

// DefWindowProc: what a window does with a message its procedure passes on.
#include "win/user/SystemMenu.h"
#include "win/user/UserInternal.h"
#include "win/user/WindowTable.h"

#include <algorithm>
#include <cstring>

namespace win::user {

// Scroll bar tracking of a window's own bars (ScrollBars.cpp).
void track_window_scroll_bar(HWND hwnd, int bar, POINT screen_point);

namespace {

LRESULT set_text(HWND hwnd, LPCSTR text)
{
    Window* window = find_window(hwnd);
    if (!window)
        return FALSE;
    window->text = text ? text : "";
    note_change(window);
    return TRUE;
}

LRESULT get_text(HWND hwnd, WPARAM size, LPSTR buffer)
{
    Window* window = find_window(hwnd);
    if (!window || !buffer || size == 0)
        return 0;
    size_t count = std::min(window->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, window->text.data(), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT on_nccreate(HWND hwnd, LPARAM lParam)
{
    auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
        set_text(hwnd, cs->lpszName);
    return TRUE;
}

LRESULT on_mouse_activate(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    Window* window = find_window(hwnd);
    if (window && is_child_style(window->style)) {
        if (LRESULT answer = SendMessage(window->parent, WM_MOUSEACTIVATE, wParam, lParam))
            return answer;
    }
    return MA_ACTIVATE;
}

void close_top_level(HWND hwnd)
{
    if (HWND top = top_level_of(hwnd))
        SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
}

bool has_system_menu(HWND hwnd)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    return (style & WS_SYSMENU) && (style & WS_CAPTION) == WS_CAPTION;
}

LRESULT on_system_command(HWND hwnd, WPARAM command, LPARAM lParam)
{
    switch (command & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
    case SC_KEYMENU:
        // Alt+Space opens the system menu; Alt alone would open a menu bar, which dialogs have not.
        if (lParam == ' ' && has_system_menu(hwnd))
            track_system_menu(hwnd, MenuStart::Keyboard);
        break;
    case SC_MOUSEMENU:
        if (has_system_menu(hwnd))
            track_system_menu(hwnd, MenuStart::Mouse);
        break;
    case SC_MOVE:
        if (has_system_menu(hwnd))
            move_window_by_keyboard(hwnd);
        break;
    default: break;
    }
    return 0;
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    switch (message) {
    case WM_NCCREATE: return on_nccreate(hwnd, lParam);
    case WM_SETTEXT: return set_text(hwnd, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT: return get_text(hwnd, wParam, reinterpret_cast<LPSTR>(lParam));
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(window->text.size());
    case WM_NCHITTEST:
        return default_hit_test(*window, static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                                static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return on_system_command(hwnd, wParam, lParam);
    case WM_SYSKEYDOWN:
        if (wParam == VK_F4 && (HIWORD(static_cast<DWORD>(lParam)) & 0x2000))
            close_top_level(hwnd);
        return 0;
    case WM_SYSCHAR:
        // Alt+Space is the top-level window's system menu; Alt with a key
        // that nothing answers has no menu to open: it beeps.
        if (wParam == VK_SPACE) {
            if (HWND top = top_level_of(hwnd))
                SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        } else {
            MessageBeep(0);
        }
        return 0;
    case WM_MOUSEACTIVATE: return on_mouse_activate(hwnd, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !is_within(hwnd, GetFocus()))
            SetFocus(hwnd);
        return 0;
    case WM_NCLBUTTONDOWN: {
        POINT pt = make_point(static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))),
                              static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))));
        if (wParam == HTSYSMENU)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, lParam);
        else if (wParam == HTVSCROLL)
            track_window_scroll_bar(hwnd, SB_VERT, pt);
        else if (wParam == HTHSCROLL)
            track_window_scroll_bar(hwnd, SB_HORZ, pt);
        return 0;
    }
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTSYSMENU)
            SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, lParam);
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CTLCOLOR: return default_control_color(static_cast<HDC>(wParam), HIWORD(static_cast<DWORD>(lParam)));
    case WM_NCACTIVATE: return TRUE;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_PAINT: ValidateRect(hwnd, nullptr); return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return -1;
    default: return 0;
    }
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!proc)
        return 0;
    MessageNesting nesting;
    return proc(hwnd, message, wParam, lParam);
}

} // namespace win

// The STATIC window procedure: text (left, centred, right, with "&"
// mnemonics unless SS_NOPREFIX), icons and frames. A static control takes no
// input: the pointer falls through it, and the dialog manager moves a
// mnemonic on to the next control (DLGC_STATIC).
#include "win/user/controls/ControlWindow.h"

namespace win::controls {

struct StaticState {
    HFONT font = 0;
    HICON icon = 0;
};

namespace {

StaticState* static_of(HWND hwnd) { return state_of<StaticState>(hwnd); }

LRESULT dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        attach_state<StaticState>(hwnd);
    StaticState* s = static_of(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_NCDESTROY:
        destroy_state<StaticState>(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wParam);
        if (lParam)
            repaint(hwnd);
        return 0;
    case WM_GETFONT: return s->font;
    case STM_SETICON: {
        const HICON before = s->icon;
        s->icon = static_cast<HICON>(wParam);
        repaint(hwnd);
        return before;
    }
    case STM_GETICON: return s->icon;
    case WM_SETTEXT:
    case WM_ENABLE: {
        const LRESULT answer = DefWindowProc(hwnd, message, wParam, lParam);
        repaint(hwnd);
        return answer;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT static_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return dispatch(hwnd, message, wParam, lParam); }

} // namespace win::controls

// The BUTTON window procedure: push buttons, check boxes, radio buttons and
// group boxes over a ButtonModel (whose table says what a press does). A
// click sends BN_CLICKED to the parent; an automatic radio button also
// unchecks the other radio buttons of its group. A BS_OWNERDRAW button tells
// its owner when its pushed state or its focus changes (WM_DRAWITEM with
// ODA_SELECT or ODA_FOCUS), as Windows does at the moment of the change.
#include "win/user/controls/ButtonModel.h"
#include "win/user/controls/ControlWindow.h"

namespace win::controls {

struct ButtonState {
    ButtonModel model;
    HFONT font = 0;
    Notifier notifier;
};

namespace {

ButtonState* button_of(HWND hwnd) { return state_of<ButtonState>(hwnd); }

bool is_radio_window(HWND hwnd) { return (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; }

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

// The siblings from the WS_GROUP window at or before hwnd up to the next
// WS_GROUP window: hwnd's group, disabled and hidden members included.
void uncheck_group_except(HWND hwnd)
{
    HWND first = hwnd;
    while (!(style_of(first) & WS_GROUP)) {
        const HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous)
            break;
        first = previous;
    }
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
        if (sibling != first && (style_of(sibling) & WS_GROUP))
            break;
        if (sibling != hwnd && is_radio_window(sibling))
            SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void click(HWND hwnd, ButtonState& s)
{
    s.model.apply_click();
    if (s.model.kind() == ButtonKind::AutoRadioButton)
        uncheck_group_except(hwnd);
    repaint(hwnd);
    notify_parent(hwnd, s.notifier, BN_CLICKED);
}

bool pointer_inside(HWND hwnd, LPARAM lParam)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    const POINT p{static_cast<int16_t>(mouse_x(lParam)), static_cast<int16_t>(mouse_y(lParam))};
    return PtInRect(&client, p) != FALSE;
}

LRESULT dialog_code(const ButtonModel& model)
{
    if (!model.takes_input())
        return DLGC_STATIC;
    if (model.is_push())
        return DLGC_BUTTON | (model.is_default() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    if (model.is_radio())
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

void set_style(HWND hwnd, ButtonState& s, WPARAM style, LPARAM redraw)
{
    s.model.set_kind(style);
    const DWORD old_style = style_of(hwnd);
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG_PTR>((old_style & ~BS_TYPEMASK) | (style & BS_TYPEMASK)));
    if (redraw)
        repaint(hwnd);
}

bool button_message(HWND hwnd, ButtonState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    switch (message) {
    case BM_GETCHECK: *result = s.model.check(); return true;
    case BM_SETCHECK: s.model.set_check(signed_word(wParam)); break;
    case BM_GETSTATE: *result = s.model.state_bits(); return true;
    case BM_SETSTATE: s.model.set_pushed(wParam != 0); break;
    case BM_SETSTYLE: set_style(hwnd, s, wParam, lParam); return true;
    case BM_CLICK:
        if (IsWindowEnabled(hwnd) && s.model.takes_input())
            click(hwnd, s);
        return true;
    default: return false;
    }
    repaint(hwnd);
    return true;
}

// ---- The user's mouse and Space bar (see ButtonModel.cpp) ----

bool input_message(HWND hwnd, ButtonState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!s.model.takes_input())
            return true;
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        if (!IsWindow(hwnd) || button_of(hwnd) != &s)
            return true;
        s.model.mouse_down();
        SetCapture(hwnd);
        repaint(hwnd);
        return true;
    case WM_MOUSEMOVE:
        if (s.model.mouse_tracking()) {
            s.model.mouse_move(pointer_inside(hwnd, lParam) ? Inside::Yes : Inside::No);
            repaint(hwnd);
        }
        return true;
    case WM_LBUTTONUP: {
        if (!s.model.mouse_tracking())
            return true;
        if (GetCapture() == hwnd)
            ReleaseCapture();
        const Clicked clicked = s.model.mouse_up(pointer_inside(hwnd, lParam) ? Inside::Yes : Inside::No);
        repaint(hwnd);
        if (clicked == Clicked::Yes)
            click(hwnd, s);
        return true;
    }
    case WM_KEYDOWN:
        // Only the first press of a held key (bit 30: the key was up before).
        if (wParam == VK_SPACE && !(static_cast<DWORD>(lParam) & 0x40000000)) {
            s.model.space_down();
            repaint(hwnd);
        }
        return true;
    case WM_KEYUP:
        if (wParam == VK_SPACE && s.model.space_up() == Clicked::Yes) {
            repaint(hwnd);
            click(hwnd, s);
        }
        return true;
    case WM_CANCELMODE:
        s.model.cancel();
        if (GetCapture() == hwnd)
            ReleaseCapture();
        repaint(hwnd);
        return true;
    default: return false;
    }
}

// The owner-draw state of the button: pushed, focused, disabled.
UINT item_state(HWND hwnd, const ButtonModel& model)
{
    return (model.pushed() ? ODS_SELECTED : 0) | (model.focused() ? ODS_FOCUS : 0)
        | (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
}

void tell_owner(HWND hwnd, const ButtonModel& model, UINT action)
{
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = action;
    item.itemState = item_state(hwnd, model);
    item.hwndItem = hwnd;
    item.hDC = GetDC(hwnd);
    GetClientRect(hwnd, &item.rcItem);
    send_draw_item(item);
    ReleaseDC(hwnd, item.hDC);
}

LRESULT handle(HWND hwnd, ButtonState* s, UINT message, WPARAM wParam, LPARAM lParam);

LRESULT dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        attach_state<ButtonState>(hwnd);
    ButtonState* s = button_of(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    const bool was_pushed = s->model.pushed(), was_focused = s->model.focused();
    const LRESULT result = handle(hwnd, s, message, wParam, lParam);
    // The owner may destroy the button in what it is told; it is told nothing after.
    if (button_of(hwnd) != s || s->model.kind() != ButtonKind::OwnerDraw)
        return result;
    if (s->model.pushed() != was_pushed)
        tell_owner(hwnd, s->model, ODA_SELECT);
    if (button_of(hwnd) == s && s->model.focused() != was_focused)
        tell_owner(hwnd, s->model, ODA_FOCUS);
    return result;
}

LRESULT handle(HWND hwnd, ButtonState* s, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (button_message(hwnd, *s, message, wParam, lParam, &result))
        return result;
    if (input_message(hwnd, *s, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_CREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        s->model = ButtonModel(cs ? static_cast<unsigned>(cs->style) : 0);
        return 0;
    }
    case WM_NCDESTROY:
        destroy_state<ButtonState>(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return dialog_code(s->model);
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wParam);
        if (lParam)
            repaint(hwnd);
        return 0;
    case WM_GETFONT: return s->font;
    case WM_SETFOCUS:
        s->model.set_focused(true);
        repaint(hwnd);
        return 0;
    case WM_KILLFOCUS:
        s->model.set_focused(false);
        if (GetCapture() == hwnd)
            ReleaseCapture();
        repaint(hwnd);
        return 0;
    case WM_NCHITTEST:
        // A group box is a frame: the pointer falls through to what is beneath.
        return s->model.takes_input() ? DefWindowProc(hwnd, message, wParam, lParam) : HTTRANSPARENT;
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

LRESULT button_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) { return dispatch(hwnd, message, wParam, lParam); }

const ButtonModel* button_model_of(HWND hwnd)
{
    const ButtonState* s = button_of(hwnd);
    return s ? &s->model : nullptr;
}

} // namespace win::controls

// The COMBOBOX window procedure, drop-down list style: a selection field
// that shows the selected item and a list that drops down below it in a
// popup window. While the list is down the combo box holds the mouse
// capture, so a press anywhere comes here.
//
//   input                            | closed                       | dropped
//   ---------------------------------+------------------------------+--------------------------------------
//   press on the field or its arrow  | focus, drop (CBN_DROPDOWN)   | close (CBN_CLOSEUP)
//   press / drag (held) on an item   | -                            | select it (CBN_SELCHANGE if new)
//   release on an item               | -                            | select it, close (CBN_CLOSEUP)
//   release on the field             | -                            | stays down (a click opened it)
//   press outside field and list     | -                            | close
//   press on the list's scroll bar   | -                            | scroll the list
//   arrows, PgUp/PgDn, Home/End      | select (CBN_SELCHANGE)       | select (CBN_SELCHANGE)
//   typed character                  | the next item beginning with it (CBN_SELCHANGE)
//   F4, Alt+Down, Alt+Up             | drop                         | close
//   wheel (WM_VSCROLL line codes)    | the item before / after      | scroll the list
//                                    | (CBN_SELCHANGE)              |
//   Enter, Escape                    | (the dialog's)               | close
//   focus lost                       | CBN_KILLFOCUS                | close, CBN_KILLFOCUS
//   CB_ messages                     | the list; no notification, except CB_SHOWDROPDOWN, which
//                                    | sends CBN_DROPDOWN / CBN_CLOSEUP as the list opens or closes
#include "win/user/controls/ComboBoxWindow.h"
#include "win/user/controls/controls.h"

#include <algorithm>

namespace win::controls {
namespace {

ComboBoxState* combo_of(HWND hwnd) { return state_of<ComboBoxState>(hwnd); }

int field_height_for(HFONT font) { return font_line_height(font) + 8; }

// ---- Keys ----

bool list_key(WPARAM vk, ListKey* key)
{
    switch (vk) {
    case VK_UP: *key = ListKey::Up; return true;
    case VK_LEFT: *key = ListKey::Left; return true;
    case VK_DOWN: *key = ListKey::Down; return true;
    case VK_RIGHT: *key = ListKey::Right; return true;
    case VK_PRIOR: *key = ListKey::PageUp; return true;
    case VK_NEXT: *key = ListKey::PageDown; return true;
    case VK_HOME: *key = ListKey::Home; return true;
    case VK_END: *key = ListKey::End; return true;
    default: return false;
    }
}

void on_key_down(HWND hwnd, ComboBoxState& s, WPARAM vk)
{
    if ((vk == VK_F4 && !s.extended_ui) || (vk == VK_DOWN && s.extended_ui && !s.dropped)) {
        toggle_list(hwnd, s);
        return;
    }
    if (s.dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        close_list(hwnd, s);
        return;
    }
    ListKey key;
    if (list_key(vk, &key)) {
        user_selection(hwnd, s, s.list.user_key(key, Modifiers::None));
        if (s.dropped)
            sync_popup_bar(s);
    }
}

// The wheel's line codes (the only WM_VSCROLL a combo box gets): closed,
// a notch moves the selection by one item as the arrow keys do.
void on_wheel(HWND hwnd, ComboBoxState& s, WPARAM code)
{
    if (s.dropped) {
        scroll_dropped_list(s, code);
        return;
    }
    if (code == SB_LINEUP || code == SB_LINEDOWN)
        user_selection(hwnd, s, s.list.user_key(code == SB_LINEUP ? ListKey::Up : ListKey::Down, Modifiers::None));
}

LRESULT dialog_code(const ComboBoxState& s, LPARAM lParam)
{
    LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    if (s.dropped && msg && msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE))
        code |= DLGC_WANTMESSAGE;
    return code;
}

// ---- Messages ----

LPCSTR text_param(LPARAM lParam)
{
    const auto* text = reinterpret_cast<LPCSTR>(lParam);
    return text ? text : "";
}

LRESULT get_lb_text(const ComboBoxState& s, int index, LPARAM lParam)
{
    auto* out = reinterpret_cast<char*>(lParam);
    if (!s.list.valid(index) || !out)
        return CB_ERR;
    return copy_whole(s.list.text(index), out);
}

// WM_SETTEXT selects the item of that text, as code and not as the user.
LRESULT set_text(HWND hwnd, ComboBoxState& s, LPCSTR text)
{
    const int found = s.list.find_string_exact(-1, text ? text : "");
    if (found == kListErr)
        return CB_ERR;
    NotificationMute mute(s.notifier);
    select_item_by_user(hwnd, s, found);
    return TRUE;
}

LRESULT dropped_control_rect(HWND hwnd, const ComboBoxState& s, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect)
        return CB_ERR;
    RECT field{};
    GetWindowRect(hwnd, &field);
    SetRect(rect, field.left, field.top, field.right, field.bottom + s.dropped_height);
    return CB_OKAY;
}

bool list_message(HWND hwnd, ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    ListBoxModel& m = s.list;
    const int index = signed_word(wParam);
    switch (message) {
    case CB_ADDSTRING: *result = m.add_string(text_param(lParam)); break;
    case CB_INSERTSTRING: *result = m.insert_string(index, text_param(lParam)); break;
    case CB_DELETESTRING: *result = m.delete_string(index); break;
    case CB_RESETCONTENT: m.reset_content(); *result = CB_OKAY; break;
    case CB_DIR: *result = list_directory(m, wParam, reinterpret_cast<LPCSTR>(lParam)); break;
    case CB_GETCOUNT: *result = m.count(); return true;
    case CB_GETCURSEL: *result = m.cur_sel(); return true;
    case CB_SETCURSEL: *result = m.set_cur_sel(index); break;
    case CB_SELECTSTRING: *result = m.select_string(index, text_param(lParam)); break;
    case CB_FINDSTRING: *result = m.find_string(index, text_param(lParam)); return true;
    case CB_FINDSTRINGEXACT: *result = m.find_string_exact(index, text_param(lParam)); return true;
    case CB_GETLBTEXT: *result = get_lb_text(s, index, lParam); return true;
    case CB_GETLBTEXTLEN: *result = m.text_length(index); return true;
    case CB_GETITEMDATA: *result = m.item_data(index); return true;
    case CB_SETITEMDATA: *result = m.set_item_data(index, static_cast<uint32_t>(lParam)); return true;
    default: return false;
    }
    list_content_changed(hwnd, s);
    return true;
}

bool combo_message(HWND hwnd, ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case CB_SHOWDROPDOWN:
        if (wParam)
            drop_list(hwnd, s);
        else
            close_list(hwnd, s);
        *result = TRUE;
        return true;
    case CB_GETDROPPEDSTATE: *result = s.dropped ? TRUE : FALSE; return true;
    case CB_GETDROPPEDCONTROLRECT: *result = dropped_control_rect(hwnd, s, lParam); return true;
    case CB_SETEXTENDEDUI: s.extended_ui = wParam != 0; *result = CB_OKAY; return true;
    case CB_GETEXTENDEDUI: *result = s.extended_ui ? TRUE : FALSE; return true;
    case CB_GETITEMHEIGHT:
        *result = signed_word(wParam) == -1 ? s.field_height : s.list.item_height();
        return true;
    case CB_SETITEMHEIGHT: {
        const int height = LOWORD(static_cast<DWORD>(lParam));
        if (height <= 0 || height > 255) {
            *result = CB_ERR;
            return true;
        }
        if (signed_word(wParam) == -1) {
            s.field_height = height;
            RECT r{};
            GetWindowRect(hwnd, &r);
            SetWindowPos(hwnd, 0, 0, 0, r.right - r.left, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            s.list.set_item_height(height);
        }
        list_content_changed(hwnd, s);
        *result = CB_OKAY;
        return true;
    }
    // A drop-down list has no edit field.
    case CB_LIMITTEXT:
    case CB_GETEDITSEL:
    case CB_SETEDITSEL: *result = CB_ERR; return true;
    case WM_GETTEXT: *result = copy_to_buffer(s.list.text(s.list.cur_sel()), reinterpret_cast<char*>(lParam), wParam); return true;
    case WM_GETTEXTLENGTH: *result = static_cast<LRESULT>(s.list.text(s.list.cur_sel()).size()); return true;
    case WM_SETTEXT: *result = set_text(hwnd, s, reinterpret_cast<LPCSTR>(lParam)); return true;
    default: return false;
    }
}

void set_font(HWND hwnd, ComboBoxState& s, HFONT font)
{
    s.font = font;
    s.list.set_item_height(s.owner_item_height > 0 ? s.owner_item_height : font_line_height(font));
    s.field_height = s.owner_field_height > 0 ? s.owner_field_height + 8 : field_height_for(font);
    s.dropped_height = std::max(s.list.item_height(), s.total_height - s.field_height);
    RECT r{};
    GetWindowRect(hwnd, &r);
    SetWindowPos(hwnd, 0, 0, 0, r.right - r.left, s.field_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT on_create(HWND hwnd, ComboBoxState& s, const CREATESTRUCT* cs)
{
    s.style = cs ? static_cast<DWORD>(cs->style) : 0;
    s.list = ListBoxModel(SelectionMode::Single, (s.style & CBS_SORT) ? Ordering::Sorted : Ordering::AsGiven);
    s.total_height = cs ? cs->cy : 0;
    // An owner-drawn combo box asks its owner the height of the field's item
    // (itemID -1) and of the list's items, once, as Windows does at creation.
    if (s.style & CBS_OWNERDRAWFIXED) {
        const UINT line = static_cast<UINT>(font_line_height(0));
        s.owner_field_height = send_measure_item(hwnd, ODT_COMBOBOX, 0xFFFF, line);
        s.owner_item_height = send_measure_item(hwnd, ODT_COMBOBOX, 0, line);
    }
    set_font(hwnd, s, 0);
    return 0;
}

bool input_message(HWND hwnd, ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT pt{static_cast<int16_t>(mouse_x(lParam)), static_cast<int16_t>(mouse_y(lParam))};
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: combo_button_down(hwnd, s, pt); return true;
    case WM_MOUSEMOVE: combo_mouse_move(hwnd, s, pt); return true;
    case WM_LBUTTONUP: combo_button_up(hwnd, s, pt); return true;
    case WM_KEYDOWN: on_key_down(hwnd, s, wParam); return true;
    case WM_CHAR:
        if (wParam > ' ')
            user_selection(hwnd, s, s.list.user_char(static_cast<char>(wParam)));
        return true;
    case WM_CANCELMODE: close_list(hwnd, s); return true;
    case WM_VSCROLL: on_wheel(hwnd, s, wParam); return true;
    default: return false;
    }
}

LRESULT dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        attach_state<ComboBoxState>(hwnd);
    ComboBoxState* s = combo_of(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (list_message(hwnd, *s, message, wParam, lParam, &result) ||
        combo_message(hwnd, *s, message, wParam, lParam, &result))
        return result;
    if (input_message(hwnd, *s, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_CREATE: return on_create(hwnd, *s, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY: {
        const HWND popup = s->popup;
        destroy_state<ComboBoxState>(hwnd);
        if (IsWindow(popup))
            DestroyWindow(popup);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_SETFONT: set_font(hwnd, *s, static_cast<HFONT>(wParam)); repaint(hwnd); return 0;
    case WM_GETFONT: return s->font;
    case WM_GETDLGCODE: return dialog_code(*s, lParam);
    case WM_NCHITTEST: {
        // The scroll bar styles belong to the dropped list: where the field
        // would have its bar, it shows its arrow, and a press there is the
        // field's like any other.
        const LRESULT hit = DefWindowProc(hwnd, message, wParam, lParam);
        return hit == HTVSCROLL || hit == HTHSCROLL ? HTCLIENT : hit;
    }
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            toggle_list(hwnd, *s);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        s->focused = true;
        repaint(hwnd);
        notify_parent(hwnd, s->notifier, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        close_list(hwnd, *s);
        s->focused = false;
        repaint(hwnd);
        notify_parent(hwnd, s->notifier, CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        if (!wParam)
            close_list(hwnd, *s);
        repaint(hwnd);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT combo_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return dispatch(hwnd, message, wParam, lParam);
}

const ComboBoxState* combo_box_state(HWND hwnd) { return combo_of(hwnd); }

} // namespace win::controls

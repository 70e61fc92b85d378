// The COMBOBOX window procedure, drop-down list style: a selection field
// that shows the selected item and a list that drops down below it in a
// popup window. While the list is down the combo box holds the mouse
// capture, so a press anywhere comes here.
//
//   input                            | closed                       | dropped
//   ---------------------------------+------------------------------+--------------------------------------
//   press on the field               | focus, drop (CBN_DROPDOWN)   | close (CBN_CLOSEUP)
//   press / drag (held) on an item   | -                            | select it (CBN_SELCHANGE if new)
//   release on an item               | -                            | select it, close (CBN_CLOSEUP)
//   release on the field             | -                            | stays down (a click opened it)
//   press outside field and list     | -                            | close
//   press on the list's scroll bar   | -                            | scroll the list
//   arrows, PgUp/PgDn, Home/End      | select (CBN_SELCHANGE)       | select (CBN_SELCHANGE)
//   typed character                  | the next item beginning with it (CBN_SELCHANGE)
//   F4, Alt+Down, Alt+Up             | drop                         | close
//   Enter, Escape                    | (the dialog's)               | close
//   focus lost                       | CBN_KILLFOCUS                | close, CBN_KILLFOCUS
//   CB_ messages                     | the list; no notification, except CB_SHOWDROPDOWN, which
//                                    | sends CBN_DROPDOWN / CBN_CLOSEUP as the list opens or closes
#include "win/user/controls/ComboBoxWindow.h"
#include "win/user/controls/controls.h"

#include <algorithm>
#include <cstring>

namespace win::controls {
namespace {

ComboBoxState* combo_of(HWND hwnd) { return state_of<ComboBoxState>(hwnd); }

int field_height_for(HFONT font) { return font_line_height(font) + 8; }

void repaint_all(HWND hwnd, const ComboBoxState& s)
{
    repaint(hwnd);
    if (s.dropped && IsWindow(s.popup))
        repaint(s.popup);
}

int visible_rows(const ComboBoxState& s)
{
    const int most = std::max(1, s.dropped_height / s.list.item_height());
    return std::clamp(s.list.count(), 1, most);
}

// Where the dropped list goes: under the field, or above it when it would
// leave the screen.
RECT dropped_rect(HWND hwnd, const ComboBoxState& s)
{
    RECT field{};
    GetWindowRect(hwnd, &field);
    const int height = visible_rows(s) * s.list.item_height() + 2;
    int top = field.bottom;
    if (top + height > GetSystemMetrics(SM_CYSCREEN) && field.top - height >= 0)
        top = field.top - height;
    RECT rect{};
    SetRect(&rect, field.left, top, field.right, top + height);
    return rect;
}

void sync_popup_bar(const ComboBoxState& s)
{
    if (!IsWindow(s.popup))
        return;
    SetScrollRange(s.popup, SB_VERT, 0, std::max(0, s.list.count() - s.list.page_size()), FALSE);
    SetScrollPos(s.popup, SB_VERT, s.list.top_index(), TRUE);
}

void place_popup(HWND hwnd, ComboBoxState& s)
{
    const RECT rect = dropped_rect(hwnd, s);
    s.list.set_page_size(visible_rows(s));
    SetWindowPos(s.popup, HWND_TOP, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOACTIVATE);
    sync_popup_bar(s);
    RECT client{};
    GetClientRect(s.popup, &client);
    s.list.set_view_width(client.right);
}

void content_changed(HWND hwnd, ComboBoxState& s)
{
    if (s.dropped)
        place_popup(hwnd, s);
    repaint_all(hwnd, s);
}

void drop(HWND hwnd, ComboBoxState& s)
{
    if (s.dropped)
        return;
    notify_parent(hwnd, s.notifier, CBN_DROPDOWN);
    if (!IsWindow(hwnd) || combo_of(hwnd) != &s)
        return;
    if (!IsWindow(s.popup))
        s.popup = CreateWindowEx(WS_EX_TOPMOST, kComboListClass, nullptr, WS_POPUP | WS_BORDER | WS_VSCROLL, 0, 0,
                                 1, 1, hwnd, 0, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(hwnd)));
    if (!s.popup)
        return;
    s.dropped = true;
    place_popup(hwnd, s);
    s.list.ensure_visible(s.list.cur_sel());
    sync_popup_bar(s);
    ShowWindow(s.popup, SW_SHOWNA);
    SetCapture(hwnd);
    repaint_all(hwnd, s);
}

void close(HWND hwnd, ComboBoxState& s)
{
    if (!s.dropped)
        return;
    s.dropped = false;
    s.tracking = false;
    s.popup_bar.end_track();
    if (IsWindow(s.popup))
        ShowWindow(s.popup, SW_HIDE);
    if (GetCapture() == hwnd)
        ReleaseCapture();
    repaint(hwnd);
    notify_parent(hwnd, s.notifier, CBN_CLOSEUP);
}

void toggle(HWND hwnd, ComboBoxState& s)
{
    if (s.dropped)
        close(hwnd, s);
    else
        drop(hwnd, s);
}

// A selection the user makes; muted when code makes it.
void select_item(HWND hwnd, ComboBoxState& s, int index)
{
    if (!s.list.valid(index) || s.list.cur_sel() == index)
        return;
    s.list.set_cur_sel(index);
    repaint_all(hwnd, s);
    notify_parent(hwnd, s.notifier, CBN_SELCHANGE);
}

void user_selection(HWND hwnd, ComboBoxState& s, SelectionChanged changed)
{
    repaint_all(hwnd, s);
    if (changed == SelectionChanged::Yes)
        notify_parent(hwnd, s.notifier, CBN_SELCHANGE);
}

// ---- The mouse while the list is down ----

enum class Spot { Field, Item, ListBar, Outside };

struct Hit {
    Spot spot = Spot::Outside;
    int item = kListErr;
    POINT in_popup{};
};

Hit hit_test(HWND hwnd, const ComboBoxState& s, POINT client_point)
{
    Hit hit;
    RECT field{};
    GetClientRect(hwnd, &field);
    if (PtInRect(&field, client_point)) {
        hit.spot = Spot::Field;
        return hit;
    }
    if (!s.dropped || !IsWindow(s.popup))
        return hit;
    POINT p = client_point;
    MapWindowPoints(hwnd, s.popup, &p, 1);
    hit.in_popup = p;
    RECT list{};
    GetClientRect(s.popup, &list);
    if (PtInRect(&list, p)) {
        const int row = p.y / s.list.item_height();
        const int item = s.list.top_index() + row;
        hit.spot = Spot::Item;
        hit.item = s.list.valid(item) ? item : kListErr;
        return hit;
    }
    POINT screen = client_point;
    ClientToScreen(hwnd, &screen);
    RECT outer{};
    GetWindowRect(s.popup, &outer);
    if (PtInRect(&outer, screen) && p.x >= list.right)
        hit.spot = Spot::ListBar;
    return hit;
}

// The dropped list's scroll bar, worked here because the combo box holds the
// capture: arrows and page areas scroll at once, the thumb follows the pointer.
void press_list_bar(ComboBoxState& s, POINT in_popup)
{
    RECT list{};
    GetClientRect(s.popup, &list);
    ScrollModel& bar = s.popup_bar;
    bar.set_geometry(list.bottom, GetSystemMetrics(SM_CXVSCROLL));
    bar.set_range(0, std::max(0, s.list.count() - s.list.page_size()));
    bar.set_pos(s.list.top_index());
    const int page = std::max(1, s.list.page_size() - 1);
    switch (bar.hit(in_popup.y)) {
    case ScrollPart::LineUp: s.list.set_top_index(std::max(0, s.list.top_index() - 1)); break;
    case ScrollPart::LineDown: s.list.set_top_index(std::min(s.list.count() - 1, s.list.top_index() + 1)); break;
    case ScrollPart::PageUp: s.list.set_top_index(std::max(0, s.list.top_index() - page)); break;
    case ScrollPart::PageDown: s.list.set_top_index(std::min(s.list.count() - 1, s.list.top_index() + page)); break;
    case ScrollPart::Thumb: bar.begin_track(in_popup.y); break;
    case ScrollPart::None: break;
    }
    sync_popup_bar(s);
    repaint(s.popup);
}

void on_button_down(HWND hwnd, ComboBoxState& s, POINT pt)
{
    if (!s.dropped) {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        if (IsWindow(hwnd) && combo_of(hwnd) == &s) {
            drop(hwnd, s);
            s.tracking = s.dropped;
        }
        return;
    }
    const Hit hit = hit_test(hwnd, s, pt);
    switch (hit.spot) {
    case Spot::Item:
        s.tracking = true;
        select_item(hwnd, s, hit.item);
        break;
    case Spot::ListBar: press_list_bar(s, hit.in_popup); break;
    case Spot::Field:
    case Spot::Outside: close(hwnd, s); break;
    }
}

void on_mouse_move(HWND hwnd, ComboBoxState& s, POINT pt)
{
    if (!s.dropped)
        return;
    if (s.popup_bar.tracking()) {
        POINT p = pt;
        MapWindowPoints(hwnd, s.popup, &p, 1);
        s.list.set_top_index(std::max(0, s.popup_bar.track_to(p.y)));
        sync_popup_bar(s);
        repaint(s.popup);
        return;
    }
    if (!s.tracking)
        return;
    const Hit hit = hit_test(hwnd, s, pt);
    if (hit.spot == Spot::Item) {
        select_item(hwnd, s, hit.item);
    } else if (hit.spot == Spot::Outside && IsWindow(s.popup)) {
        // Held below or above the list: move on by one item, scrolling.
        RECT list{};
        GetClientRect(s.popup, &list);
        const int from = s.list.cur_sel() == kListErr ? s.list.top_index() : s.list.cur_sel();
        if (hit.in_popup.y >= list.bottom)
            select_item(hwnd, s, std::min(s.list.count() - 1, from + 1));
        else if (hit.in_popup.y < 0)
            select_item(hwnd, s, std::max(0, from - 1));
        sync_popup_bar(s);
    }
}

void on_button_up(HWND hwnd, ComboBoxState& s, POINT pt)
{
    if (s.popup_bar.tracking()) {
        s.popup_bar.end_track();
        return;
    }
    if (!s.dropped || !s.tracking)
        return;
    s.tracking = false;
    const Hit hit = hit_test(hwnd, s, pt);
    if (hit.spot == Spot::Item && hit.item != kListErr) {
        select_item(hwnd, s, hit.item);
        close(hwnd, s);
    }
}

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
        toggle(hwnd, s);
        return;
    }
    if (s.dropped && (vk == VK_RETURN || vk == VK_ESCAPE)) {
        close(hwnd, s);
        return;
    }
    ListKey key;
    if (list_key(vk, &key)) {
        user_selection(hwnd, s, s.list.user_key(key, Modifiers::None));
        if (s.dropped)
            sync_popup_bar(s);
    }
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
    select_item(hwnd, s, found);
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
    content_changed(hwnd, s);
    return true;
}

bool combo_message(HWND hwnd, ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case CB_SHOWDROPDOWN:
        if (wParam)
            drop(hwnd, s);
        else
            close(hwnd, s);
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
        content_changed(hwnd, s);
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
    s.list.set_item_height(font_line_height(font));
    s.field_height = field_height_for(font);
    RECT r{};
    GetWindowRect(hwnd, &r);
    SetWindowPos(hwnd, 0, 0, 0, r.right - r.left, s.field_height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT on_create(HWND hwnd, ComboBoxState& s, const CREATESTRUCT* cs)
{
    s.style = cs ? static_cast<DWORD>(cs->style) : 0;
    s.list = ListBoxModel(SelectionMode::Single, (s.style & CBS_SORT) ? Ordering::Sorted : Ordering::AsGiven);
    const int height = cs ? cs->cy : 0;
    set_font(hwnd, s, 0);
    s.dropped_height = std::max(s.list.item_height(), height - s.field_height);
    return 0;
}

bool input_message(HWND hwnd, ComboBoxState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    const POINT pt{static_cast<int16_t>(mouse_x(lParam)), static_cast<int16_t>(mouse_y(lParam))};
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: on_button_down(hwnd, s, pt); return true;
    case WM_MOUSEMOVE: on_mouse_move(hwnd, s, pt); return true;
    case WM_LBUTTONUP: on_button_up(hwnd, s, pt); return true;
    case WM_KEYDOWN: on_key_down(hwnd, s, wParam); return true;
    case WM_CHAR:
        if (wParam > ' ')
            user_selection(hwnd, s, s.list.user_char(static_cast<char>(wParam)));
        return true;
    case WM_CANCELMODE: close(hwnd, s); return true;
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
    case WM_SYSKEYDOWN:
        if (wParam == VK_DOWN || wParam == VK_UP) {
            toggle(hwnd, *s);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        s->focused = true;
        repaint(hwnd);
        notify_parent(hwnd, s->notifier, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        close(hwnd, *s);
        s->focused = false;
        repaint(hwnd);
        notify_parent(hwnd, s->notifier, CBN_KILLFOCUS);
        return 0;
    case WM_ENABLE:
        if (!wParam)
            close(hwnd, *s);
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

HWND combo_of_popup(HWND popup) { return static_cast<HWND>(GetWindowLongPtr(popup, 0)); }

// The popup shows the combo box's list; it never takes the activation, and
// input that reaches it without the capture goes to its combo box.
LRESULT combo_list_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        SetWindowLongPtr(hwnd, 0, cs ? static_cast<LONG_PTR>(reinterpret_cast<uintptr_t>(cs->lpCreateParams)) : 0);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: {
        const HWND combo = combo_of_popup(hwnd);
        if (!IsWindow(combo))
            return 0;
        POINT p{static_cast<int16_t>(mouse_x(lParam)), static_cast<int16_t>(mouse_y(lParam))};
        MapWindowPoints(hwnd, combo, &p, 1);
        return SendMessage(combo, message, wParam, MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)));
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

const ComboBoxState* combo_box_state(HWND hwnd) { return combo_of(hwnd); }

} // namespace win::controls

// The LISTBOX window procedure: maps messages onto a ListBoxModel and tells
// the parent about the user's changes (LBN_SELCHANGE and LBN_DBLCLK with
// LBS_NOTIFY; LBN_SETFOCUS and LBN_KILLFOCUS always).
//
//   input                        | effect
//   -----------------------------+----------------------------------------------------
//   button down on the list      | focus, capture, the model's press (LBN_SELCHANGE)
//   pointer moves while captured | the model's drag; above or below the list it
//                                | scrolls one item per move and per timer tick
//   button up                    | capture released
//   double click                 | LBN_DBLCLK (the first click selected)
//   arrows, Home, End, PgUp/PgDn | the model's key (LBN_SELCHANGE when it changed)
//   typed character              | the next item beginning with it
//   LB_ messages                 | the model; never a notification
#include "win/user/controls/ControlWindow.h"
#include "win/user/controls/ListBoxWindow.h"
#include "win/user/controls/controls.h"

#include <algorithm>
#include <cstring>

namespace win::controls {
namespace {

constexpr UINT kAutoScrollTimer = 1;
constexpr UINT kAutoScrollMilliseconds = 100;

SelectionMode mode_of(DWORD style)
{
    if (style & LBS_EXTENDEDSEL)
        return SelectionMode::Extended;
    if (style & LBS_MULTIPLESEL)
        return SelectionMode::Multiple;
    return SelectionMode::Single;
}

ListBoxState* list_of(HWND hwnd) { return state_of<ListBoxState>(hwnd); }

void sync_view(HWND hwnd, ListBoxState& s)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    s.model.set_item_height(s.item_height_override > 0 ? s.item_height_override : font_line_height(s.font));
    s.model.set_page_size((client.bottom - client.top) / s.model.item_height());
    s.model.set_view_width(client.right - client.left);
}

// Keeps the window's own scroll bars in step with the model.
void sync_scroll_bars(HWND hwnd, ListBoxState& s)
{
    // Showing or hiding a bar resizes the client area, which comes back here.
    if (s.syncing_bars)
        return;
    s.syncing_bars = true;
    if (s.style & WS_VSCROLL) {
        SetScrollRange(hwnd, SB_VERT, 0, std::max(0, s.model.count() - s.model.page_size()), FALSE);
        SetScrollPos(hwnd, SB_VERT, s.model.top_index(), TRUE);
    }
    if (s.style & WS_HSCROLL) {
        SetScrollRange(hwnd, SB_HORZ, 0, s.model.max_horizontal_offset(), FALSE);
        SetScrollPos(hwnd, SB_HORZ, s.model.horizontal_offset(), TRUE);
    }
    s.syncing_bars = false;
}

void changed(HWND hwnd, ListBoxState& s)
{
    sync_scroll_bars(hwnd, s);
    repaint(hwnd);
}

void user_changed(HWND hwnd, ListBoxState& s, SelectionChanged selection)
{
    changed(hwnd, s);
    if (selection == SelectionChanged::Yes && (s.style & LBS_NOTIFY))
        notify_parent(hwnd, s.notifier, LBN_SELCHANGE);
}

LPCSTR text_param(LPARAM lParam)
{
    const auto* text = reinterpret_cast<LPCSTR>(lParam);
    return text ? text : "";
}

LRESULT copy_item_text(const ListBoxModel& model, int index, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    if (!model.valid(index) || !out)
        return LB_ERR;
    return copy_whole(model.text(index), out);
}

// Tab stops arrive in dialog units of the list's current font and are kept
// in pixels, so a later font change leaves them where they were set.
LRESULT set_tab_stops(ListBoxState& s, int count, const int16_t* stops)
{
    if (!(s.style & LBS_USETABSTOPS))
        return FALSE;
    std::vector<int> pixels;
    if (count <= 0 || !stops) {
        pixels.push_back(font_dialog_units_x(s.font, kDefaultTabDialogUnits));
    } else {
        for (int i = 0; i < count; ++i)
            pixels.push_back(font_dialog_units_x(s.font, stops[i]));
    }
    s.model.set_tab_stops(std::move(pixels));
    return TRUE;
}

LRESULT get_sel_items(const ListBoxModel& model, int max, LPARAM buffer)
{
    if (model.mode() == SelectionMode::Single)
        return LB_ERR;
    auto* out = reinterpret_cast<int16_t*>(buffer);
    if (!out)
        return 0;
    const std::vector<int> indices = model.sel_items(max);
    for (size_t i = 0; i < indices.size(); ++i)
        out[i] = static_cast<int16_t>(indices[i]);
    return static_cast<LRESULT>(indices.size());
}

LRESULT item_rect(const ListBoxModel& model, int index, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (!model.valid(index) || !rect)
        return LB_ERR;
    const int top = (index - model.top_index()) * model.item_height();
    SetRect(rect, 0, top, model.view_width(), top + model.item_height());
    return 0;
}

// The list box messages that read or change the items and the selection.
bool list_message(HWND hwnd, ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    ListBoxModel& m = s.model;
    const int index = signed_word(wParam);
    switch (message) {
    case LB_ADDSTRING: *result = m.add_string(text_param(lParam)); break;
    case LB_INSERTSTRING: *result = m.insert_string(index, text_param(lParam)); break;
    case LB_DELETESTRING: *result = m.delete_string(index); break;
    case LB_RESETCONTENT: m.reset_content(); *result = 0; break;
    case LB_DIR: *result = list_directory(m, wParam, reinterpret_cast<LPCSTR>(lParam)); break;
    case LB_GETCOUNT: *result = m.count(); return true;
    case LB_GETTEXT: *result = copy_item_text(m, index, lParam); return true;
    case LB_GETTEXTLEN: *result = m.text_length(index); return true;
    case LB_GETITEMDATA: *result = m.item_data(index); return true;
    case LB_SETITEMDATA: *result = m.set_item_data(index, static_cast<uint32_t>(lParam)); return true;
    case LB_FINDSTRING: *result = m.find_string(index, text_param(lParam)); return true;
    case LB_FINDSTRINGEXACT: *result = m.find_string_exact(index, text_param(lParam)); return true;
    case LB_SELECTSTRING: *result = m.select_string(index, text_param(lParam)); break;
    case LB_GETCURSEL: *result = m.cur_sel(); return true;
    case LB_SETCURSEL: *result = m.set_cur_sel(index); break;
    case LB_GETSEL: *result = m.get_sel(index); return true;
    case LB_SETSEL: *result = m.set_sel(wParam != 0, signed_word(LOWORD(static_cast<DWORD>(lParam)))); break;
    case LB_SELITEMRANGE:
        *result = m.select_range(wParam != 0, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
        break;
    case LB_GETSELCOUNT: *result = m.sel_count(); return true;
    case LB_GETSELITEMS: *result = get_sel_items(m, index, lParam); return true;
    case LB_GETCARETINDEX: *result = m.caret_index(); return true;
    case LB_SETCARETINDEX: *result = m.set_caret(index); break;
    case LB_GETTOPINDEX: *result = m.top_index(); return true;
    case LB_SETTOPINDEX: *result = m.set_top_index(index); break;
    default: return false;
    }
    changed(hwnd, s);
    return true;
}

// Messages about the list's look: tab stops, extent, item height.
bool view_message(HWND hwnd, ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    ListBoxModel& m = s.model;
    switch (message) {
    case LB_SETTABSTOPS: *result = set_tab_stops(s, wParam, reinterpret_cast<const int16_t*>(lParam)); break;
    case LB_GETHORIZONTALEXTENT: *result = m.horizontal_extent(); return true;
    case LB_SETHORIZONTALEXTENT: m.set_horizontal_extent(signed_word(wParam)); *result = 0; break;
    case LB_SETCOLUMNWIDTH: *result = 0; return true;
    case LB_GETITEMHEIGHT: *result = m.item_height(); return true;
    case LB_SETITEMHEIGHT: {
        const int height = LOWORD(static_cast<DWORD>(lParam));
        if (height <= 0 || height > 255) {
            *result = LB_ERR;
            return true;
        }
        s.item_height_override = height;
        m.set_item_height(height);
        RECT client{};
        GetClientRect(hwnd, &client);
        m.set_page_size((client.bottom - client.top) / height);
        *result = 0;
        break;
    }
    case LB_GETITEMRECT: *result = item_rect(m, signed_word(wParam), lParam); return true;
    default: return false;
    }
    changed(hwnd, s);
    return true;
}

// ---- The user's mouse and keys ----

int item_under(HWND hwnd, ListBoxState& s, int y)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    // Dragging past an edge reaches one item beyond the visible ones.
    if (y < 0)
        return std::max(0, s.model.top_index() - 1);
    if (y >= client.bottom)
        return std::min(s.model.count() - 1, s.model.top_index() + s.model.page_size());
    return s.model.item_at(y);
}

void on_button_down(HWND hwnd, ListBoxState& s, WPARAM wParam, LPARAM lParam)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    if (!IsWindow(hwnd) || list_of(hwnd) != &s)
        return;
    SetCapture(hwnd);
    s.captured = true;
    s.last_y = mouse_y(lParam);
    const int item = s.model.item_at(mouse_y(lParam));
    if (item != kListErr)
        user_changed(hwnd, s, s.model.user_press(item, mouse_modifiers(wParam)));
}

void on_drag(HWND hwnd, ListBoxState& s, int y)
{
    s.last_y = y;
    RECT client{};
    GetClientRect(hwnd, &client);
    const bool outside = y < 0 || y >= client.bottom;
    if (outside)
        SetTimer(hwnd, kAutoScrollTimer, kAutoScrollMilliseconds, nullptr);
    else
        KillTimer(hwnd, kAutoScrollTimer);
    const int item = item_under(hwnd, s, y);
    if (item != kListErr)
        user_changed(hwnd, s, s.model.user_drag(item));
}

void end_capture(HWND hwnd, ListBoxState& s)
{
    if (!s.captured)
        return;
    s.captured = false;
    KillTimer(hwnd, kAutoScrollTimer);
    s.model.user_release();
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

bool key_of(WPARAM vk, ListKey* key)
{
    switch (vk) {
    case VK_UP: *key = ListKey::Up; return true;
    case VK_DOWN: *key = ListKey::Down; return true;
    case VK_LEFT: *key = ListKey::Left; return true;
    case VK_RIGHT: *key = ListKey::Right; return true;
    case VK_PRIOR: *key = ListKey::PageUp; return true;
    case VK_NEXT: *key = ListKey::PageDown; return true;
    case VK_HOME: *key = ListKey::Home; return true;
    case VK_END: *key = ListKey::End; return true;
    case VK_SPACE: *key = ListKey::Space; return true;
    default: return false;
    }
}

void on_key_down(HWND hwnd, ListBoxState& s, WPARAM vk)
{
    if (s.style & LBS_WANTKEYBOARDINPUT) {
        const LRESULT answer =
            SendMessage(GetParent(hwnd), WM_VKEYTOITEM, vk, MAKELONG(hwnd, static_cast<WORD>(s.model.caret())));
        if (answer == -2 || !IsWindow(hwnd))
            return;
    }
    ListKey key;
    if (key_of(vk, &key))
        user_changed(hwnd, s, s.model.user_key(key, key_modifiers()));
}

void on_scroll(HWND hwnd, ListBoxState& s, UINT message, WPARAM code, LPARAM lParam)
{
    ListBoxModel& m = s.model;
    const int pos = static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam)));
    if (message == WM_VSCROLL) {
        const int page = std::max(1, m.page_size() - 1);
        int top = m.top_index();
        switch (code) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= page; break;
        case SB_PAGEDOWN: top += page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: top = pos; break;
        case SB_TOP: top = 0; break;
        case SB_BOTTOM: top = m.count() - 1; break;
        default: return;
        }
        m.set_top_index(std::clamp(top, 0, std::max(0, m.count() - 1)));
    } else {
        const int line = std::max(1, font_dialog_units_x(s.font, 4));
        int offset = m.horizontal_offset();
        switch (code) {
        case SB_LINELEFT: offset -= line; break;
        case SB_LINERIGHT: offset += line; break;
        case SB_PAGELEFT: offset -= m.view_width(); break;
        case SB_PAGERIGHT: offset += m.view_width(); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: offset = pos; break;
        case SB_LEFT: offset = 0; break;
        case SB_RIGHT: offset = m.max_horizontal_offset(); break;
        default: return;
        }
        m.set_horizontal_offset(offset);
    }
    changed(hwnd, s);
}

LRESULT on_create(HWND hwnd, ListBoxState& s, const CREATESTRUCT* cs)
{
    s.style = cs ? static_cast<DWORD>(cs->style) : 0;
    s.model = ListBoxModel(mode_of(s.style), (s.style & LBS_SORT) ? Ordering::Sorted : Ordering::AsGiven);
    s.font = 0;
    // An owner-drawn list box asks its owner the items' height, once, as
    // Windows does at creation.
    if (s.style & LBS_OWNERDRAWFIXED)
        s.item_height_override = static_cast<int>(send_measure_item(hwnd, ODT_LISTBOX, 0, static_cast<UINT>(font_line_height(0))));
    sync_view(hwnd, s);
    set_tab_stops(s, 0, nullptr);
    sync_scroll_bars(hwnd, s);
    return 0;
}

bool input_message(HWND hwnd, ListBoxState& s, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN: on_button_down(hwnd, s, wParam, lParam); return true;
    case WM_MOUSEMOVE:
        if (s.captured)
            on_drag(hwnd, s, mouse_y(lParam));
        return true;
    case WM_TIMER:
        if (s.captured && wParam == kAutoScrollTimer)
            on_drag(hwnd, s, s.last_y);
        return true;
    case WM_LBUTTONUP: end_capture(hwnd, s); return true;
    case WM_LBUTTONDBLCLK:
        if (s.style & LBS_NOTIFY)
            notify_parent(hwnd, s.notifier, LBN_DBLCLK);
        return true;
    case WM_CANCELMODE: end_capture(hwnd, s); return true;
    case WM_KEYDOWN: on_key_down(hwnd, s, wParam); return true;
    case WM_CHAR:
        if (wParam > ' ')
            user_changed(hwnd, s, s.model.user_char(static_cast<char>(wParam)));
        return true;
    case WM_VSCROLL:
    case WM_HSCROLL: on_scroll(hwnd, s, message, wParam, lParam); return true;
    default: return false;
    }
}

LRESULT dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        attach_state<ListBoxState>(hwnd);
    ListBoxState* s = list_of(hwnd);
    if (!s)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (list_message(hwnd, *s, message, wParam, lParam, &result) ||
        view_message(hwnd, *s, message, wParam, lParam, &result))
        return result;
    if (input_message(hwnd, *s, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_CREATE: return on_create(hwnd, *s, reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_NCDESTROY:
        destroy_state<ListBoxState>(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_SIZE: sync_view(hwnd, *s); changed(hwnd, *s); return 0;
    case WM_SETFONT:
        s->font = static_cast<HFONT>(wParam);
        sync_view(hwnd, *s);
        if (s->item_height_override > 0)
            s->model.set_item_height(s->item_height_override);
        if (lParam)
            changed(hwnd, *s);
        return 0;
    case WM_GETFONT: return s->font;
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
        s->focused = true;
        repaint(hwnd);
        notify_parent(hwnd, s->notifier, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s->focused = false;
        end_capture(hwnd, *s);
        repaint(hwnd);
        notify_parent(hwnd, s->notifier, LBN_KILLFOCUS);
        return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

LRESULT list_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return dispatch(hwnd, message, wParam, lParam);
}

const ListBoxState* list_box_state(HWND hwnd) { return list_of(hwnd); }

} // namespace win::controls

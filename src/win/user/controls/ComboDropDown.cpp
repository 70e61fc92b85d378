// The dropped list of a COMBOBOX: the "ComboLBox" popup window that shows
// the combo box's list below (or above) its field, opening and closing it
// with CBN_DROPDOWN and CBN_CLOSEUP, and the mouse while the list is down
// (the combo box holds the capture; see the table in ComboBox.cpp).
#include "win/user/controls/ComboBoxWindow.h"

#include <algorithm>

namespace win::controls {
namespace {

ComboBoxState* combo_of(HWND hwnd) { return state_of<ComboBoxState>(hwnd); }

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

} // namespace

void repaint_combo(HWND hwnd, const ComboBoxState& s)
{
    repaint(hwnd);
    if (s.dropped && IsWindow(s.popup))
        repaint(s.popup);
}

void scroll_dropped_list(ComboBoxState& s, WPARAM code)
{
    if (!s.dropped || !IsWindow(s.popup))
        return;
    const int page = std::max(1, s.list.page_size() - 1);
    int top = s.list.top_index();
    switch (code) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    default: return;
    }
    s.list.set_top_index(std::clamp(top, 0, std::max(0, s.list.count() - 1)));
    sync_popup_bar(s);
    repaint(s.popup);
}

void sync_popup_bar(const ComboBoxState& s)
{
    if (!IsWindow(s.popup))
        return;
    SetScrollRange(s.popup, SB_VERT, 0, std::max(0, s.list.count() - s.list.page_size()), FALSE);
    SetScrollPos(s.popup, SB_VERT, s.list.top_index(), TRUE);
}

void list_content_changed(HWND hwnd, ComboBoxState& s)
{
    if (s.dropped)
        place_popup(hwnd, s);
    repaint_combo(hwnd, s);
}

void drop_list(HWND hwnd, ComboBoxState& s)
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
    repaint_combo(hwnd, s);
}

void close_list(HWND hwnd, ComboBoxState& s)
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

void toggle_list(HWND hwnd, ComboBoxState& s)
{
    if (s.dropped)
        close_list(hwnd, s);
    else
        drop_list(hwnd, s);
}

// A selection the user makes; muted when code makes it.

void select_item_by_user(HWND hwnd, ComboBoxState& s, int index)
{
    if (!s.list.valid(index) || s.list.cur_sel() == index)
        return;
    s.list.set_cur_sel(index);
    repaint_combo(hwnd, s);
    notify_parent(hwnd, s.notifier, CBN_SELCHANGE);
}

void user_selection(HWND hwnd, ComboBoxState& s, SelectionChanged changed)
{
    repaint_combo(hwnd, s);
    if (changed == SelectionChanged::Yes)
        notify_parent(hwnd, s.notifier, CBN_SELCHANGE);
}

void combo_button_down(HWND hwnd, ComboBoxState& s, POINT pt)
{
    if (!s.dropped) {
        if (GetFocus() != hwnd)
            SetFocus(hwnd);
        if (IsWindow(hwnd) && combo_of(hwnd) == &s) {
            drop_list(hwnd, s);
            s.tracking = s.dropped;
        }
        return;
    }
    const Hit hit = hit_test(hwnd, s, pt);
    switch (hit.spot) {
    case Spot::Item:
        s.tracking = true;
        select_item_by_user(hwnd, s, hit.item);
        break;
    case Spot::ListBar: press_list_bar(s, hit.in_popup); break;
    case Spot::Field:
    case Spot::Outside: close_list(hwnd, s); break;
    }
}

void combo_mouse_move(HWND hwnd, ComboBoxState& s, POINT pt)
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
        select_item_by_user(hwnd, s, hit.item);
    } else if (hit.spot == Spot::Outside && IsWindow(s.popup)) {
        // Held below or above the list: move on by one item, scrolling.
        RECT list{};
        GetClientRect(s.popup, &list);
        const int from = s.list.cur_sel() == kListErr ? s.list.top_index() : s.list.cur_sel();
        if (hit.in_popup.y >= list.bottom)
            select_item_by_user(hwnd, s, std::min(s.list.count() - 1, from + 1));
        else if (hit.in_popup.y < 0)
            select_item_by_user(hwnd, s, std::max(0, from - 1));
        sync_popup_bar(s);
    }
}

void combo_button_up(HWND hwnd, ComboBoxState& s, POINT pt)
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
        select_item_by_user(hwnd, s, hit.item);
        close_list(hwnd, s);
    }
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
    case WM_VSCROLL:
        // The list's own scroll bar, as the mouse wheel works it.
        if (ComboBoxState* s = state_of<ComboBoxState>(combo_of_popup(hwnd)))
            scroll_dropped_list(*s, wParam);
        return 0;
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

} // namespace win::controls

// The system menu's items, geometry and popup window. The popup is laid out
// in the system font: one row a line of text with a pixel above and below,
// separators of their own height, a one-pixel frame around all.
#include "win/user/SystemMenu.h"

#include "win/user/Metrics.h"
#include "win/user/UserInternal.h"

#include <algorithm>

namespace win::user {
namespace {

// A dialog's system menu in Windows 3.1: Move and Close; the rest of a
// window's menu (Restore, Size, Minimize, Maximize, Switch To) is not there.
const MenuItem kSystemMenu[] = {
    {"&Move", "", SC_MOVE},
    {nullptr, "", 0},
    {"&Close", "Alt+F4", SC_CLOSE},
};

struct OpenMenu {
    HWND popup = 0;
    HWND owner = 0;
    int highlighted = -1;
};

OpenMenu& open_menu()
{
    static OpenMenu menu;
    return menu;
}

HFONT menu_font() { return static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

int item_height() { return text_metrics(menu_font()).tmHeight + 2; }

int row_height(const MenuItem& item) { return item.separator() ? kMenuSeparatorHeight : item_height(); }

// Where the menu goes: its top-left corner under the system box, moved
// onto the screen when it would leave it (above the caption when there is
// no room below).
POINT menu_origin(HWND window, SIZE size)
{
    const Window* w = find_window(window);
    RECT rect{}, screen{};
    GetWindowRect(window, &rect);
    GetWindowRect(GetDesktopWindow(), &screen);
    const Insets frame = frame_insets(w ? w->style : 0, w ? w->ex_style : 0);
    int x = rect.left + frame.left;
    int y = rect.top + frame.top;
    if (y + size.cy > screen.bottom)
        y = std::max<int>(screen.top, rect.top + frame.left - size.cy);
    x = std::clamp<int>(x, screen.left, std::max<int>(screen.left, screen.right - size.cx));
    return make_point(x, y);
}

void repaint_menu()
{
    if (IsWindow(open_menu().popup))
        InvalidateRect(open_menu().popup, nullptr, FALSE);
}

} // namespace

std::span<const MenuItem> system_menu_items() { return kSystemMenu; }

RECT menu_item_rect(int index)
{
    RECT rect{0, 0, 0, 0};
    const auto items = system_menu_items();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return rect;
    int top = kBorder;
    for (int i = 0; i < index; ++i)
        top += row_height(items[i]);
    SetRect(&rect, kBorder, top, menu_size().cx - kBorder, top + row_height(items[index]));
    return rect;
}

SIZE menu_size()
{
    const HFONT font = menu_font();
    int text = 0, accelerator = 0, height = 2 * kBorder;
    for (const MenuItem& item : system_menu_items()) {
        height += row_height(item);
        if (item.separator())
            continue;
        // The "&" takes no room: it underlines the letter after it.
        std::string shown = item.text;
        shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
        text = std::max<int>(text, text_extent(font, shown).cx);
        accelerator = std::max<int>(accelerator, text_extent(font, item.accelerator).cx);
    }
    const int width = kMenuTextLeft + text + (accelerator ? kMenuAcceleratorGap + accelerator : 0) + kMenuTextRight;
    return SIZE{static_cast<int16_t>(width + 2 * kBorder), static_cast<int16_t>(height)};
}

int menu_item_at(POINT popup_point)
{
    const auto items = system_menu_items();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const RECT rect = menu_item_rect(i);
        if (PtInRect(&rect, popup_point))
            return items[i].separator() ? -1 : i;
    }
    return -1;
}

bool menu_view(HWND hwnd, MenuView* view)
{
    const OpenMenu& menu = open_menu();
    if (!hwnd || hwnd != menu.popup || !view)
        return false;
    view->items = system_menu_items();
    view->highlighted = menu.highlighted;
    return true;
}

HWND open_system_menu(HWND window, int highlighted)
{
    close_system_menu();
    if (!IsWindow(window) || !(GetWindowLong(window, GWL_STYLE) & WS_SYSMENU))
        return 0;
    const SIZE size = menu_size();
    const POINT at = menu_origin(window, size);
    OpenMenu& menu = open_menu();
    menu.owner = window;
    menu.highlighted = highlighted;
    menu.popup = CreateWindowEx(WS_EX_TOPMOST, kMenuClassName, nullptr, WS_POPUP, at.x, at.y, size.cx, size.cy,
                                window, 0, 0, nullptr);
    if (!menu.popup) {
        menu = {};
        return 0;
    }
    ShowWindow(menu.popup, SW_SHOWNA);
    return menu.popup;
}

void close_system_menu()
{
    OpenMenu& menu = open_menu();
    const HWND popup = menu.popup;
    menu = {};
    if (GetCapture() == popup && popup)
        ReleaseCapture();
    if (IsWindow(popup))
        DestroyWindow(popup);
}

HWND open_menu_window() { return IsWindow(open_menu().popup) ? open_menu().popup : 0; }
HWND open_menu_owner() { return open_menu_window() ? open_menu().owner : 0; }
int menu_highlighted() { return open_menu().highlighted; }

void set_menu_highlighted(int index)
{
    if (open_menu().highlighted == index)
        return;
    open_menu().highlighted = index;
    repaint_menu();
}

// The popup only shows the menu: it never takes the activation, and the
// loop that runs the menu takes the input before it could get any.
LRESULT menu_window_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_NCDESTROY:
        if (open_menu().popup == hwnd)
            open_menu() = {};
        return DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win::user

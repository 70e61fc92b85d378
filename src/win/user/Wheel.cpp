// Where the mouse wheel scrolls. Windows 3.1 knew no wheel, so a notch is
// given as the scroll messages a scroll bar sends: the window and code that
// dialogs, controls and message hooks already understand.
//
//   under the pointer (or its parents)        | gets WM_VSCROLL
//   ------------------------------------------+--------------------------------------------
//   a vertical SCROLLBAR control              | its parent, lParam naming the bar
//   a window with its own vertical bar        | the window itself (list box, dropped list)
//   a multi-line edit, bar or not             | the edit
//   a dialog with a vertical SCROLLBAR child  | the dialog, from that bar (the table lookup)
//   a closed combo box                        | the combo box, once a notch: it selects the
//                                             | item before or after, as Windows 3.1's does
//   a dropped combo box's field               | the combo box, which scrolls its dropped list
#include "win/user/UserInternal.h"
#include "win/user/Window.h"

#include <strings.h>

namespace win::user {
namespace {

bool class_is(HWND hwnd, const char* name)
{
    char text[32] = {};
    GetClassName(hwnd, text, sizeof text);
    return strcasecmp(text, name) == 0;
}

bool is_vertical_bar_control(HWND hwnd)
{
    return class_is(hwnd, "ScrollBar") && (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT);
}

WheelTarget from_bar_control(HWND bar)
{
    return {GetParent(bar), bar, GetScrollPos(bar, SB_CTL)};
}

// The first shown and enabled vertical scroll bar control among a dialog's children.
HWND vertical_bar_child(HWND dialog)
{
    for (HWND child : children_of(dialog))
        if (is_vertical_bar_control(child) && IsWindowVisible(child) && IsWindowEnabled(child))
            return child;
    return 0;
}

} // namespace

WheelTarget wheel_target(POINT screen_point)
{
    LRESULT hit = HTNOWHERE;
    for (HWND hwnd = mouse_target(screen_point.x, screen_point.y, &hit); hwnd; hwnd = GetParent(hwnd)) {
        if (!IsWindowEnabled(hwnd))
            return {};
        const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
        if (is_vertical_bar_control(hwnd))
            return from_bar_control(hwnd);
        // A combo box's bar styles are its list's, not its field's.
        if (class_is(hwnd, "ComboBox"))
            return {hwnd, 0, 0, !SendMessage(hwnd, CB_GETDROPPEDSTATE, 0, 0)};
        if ((style & WS_VSCROLL) || (class_is(hwnd, "Edit") && (style & ES_MULTILINE)))
            return {hwnd, 0, GetScrollPos(hwnd, SB_VERT)};
        if (!is_child_style(style)) {
            const HWND bar = vertical_bar_child(hwnd);
            return bar ? from_bar_control(bar) : WheelTarget{};
        }
    }
    return {};
}

} // namespace win::user

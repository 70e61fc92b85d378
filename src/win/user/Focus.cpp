// Keyboard focus, the active window and the mouse capture.
//
// SetFocus on a window of an inactive top-level window activates that window
// first. Activation sends WM_NCACTIVATE and WM_ACTIVATE to the window losing
// it and then to the window gaining it, and raises the new one (with the
// windows it owns) to the top.
#include "win/user/DialogManager.h"
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

HWND g_focus = 0;
HWND g_active = 0;
HWND g_capture = 0;

bool can_activate(HWND hwnd, HWND excluded)
{
    Window* window = find_window(hwnd);
    return window && hwnd != excluded && !window->destroying && is_top_level(*window) &&
           (window->style & WS_VISIBLE) && !(window->style & WS_DISABLED);
}

} // namespace

void forget_window(HWND hwnd)
{
    if (is_within(hwnd, g_focus))
        g_focus = 0;
    if (is_within(hwnd, g_capture))
        g_capture = 0;
    if (g_active == hwnd)
        g_active = 0;
    if (!IsWindow(g_focus))
        g_focus = 0;
    if (!IsWindow(g_capture))
        g_capture = 0;
    if (!IsWindow(g_active))
        g_active = 0;
}

void activate_other_than(HWND hidden)
{
    Window* window = find_window(hidden);
    HWND owner = window ? window->owner : 0;
    if (can_activate(owner, hidden)) {
        SetActiveWindow(owner);
        return;
    }
    for (HWND top : children_of(desktop_handle())) {
        if (can_activate(top, hidden)) {
            SetActiveWindow(top);
            return;
        }
    }
    if (g_active == hidden || !IsWindow(g_active))
        SetActiveWindow(0);
}

void reset_focus()
{
    g_focus = g_active = g_capture = 0;
}

} // namespace win::user

namespace win {

using namespace user;

HWND SetFocus(HWND hwnd)
{
    HWND previous = IsWindow(g_focus) ? g_focus : 0;
    if (hwnd == 0) {
        g_focus = 0;
        if (previous)
            SendMessage(previous, WM_KILLFOCUS, 0, 0);
        return previous;
    }
    Window* window = find_window(hwnd);
    if (!window || hwnd == desktop_handle() || window->destroying)
        return 0;
    HWND top = top_level_of(hwnd);
    HWND losing = previous;
    if (top != g_active) {
        // Activation may move the focus on its own (to the window itself).
        SetActiveWindow(top);
        losing = IsWindow(g_focus) ? g_focus : 0;
        if (!IsWindow(hwnd))
            return previous;
    }
    if (g_focus == hwnd)
        return previous;
    if (losing)
        SendMessage(losing, WM_KILLFOCUS, hwnd, 0);
    if (!IsWindow(hwnd))
        return previous;
    g_focus = hwnd;
    note_change(find_window(hwnd));
    remember_dialog_focus(hwnd);
    SendMessage(hwnd, WM_SETFOCUS, losing, 0);
    return previous;
}

HWND GetFocus()
{
    return IsWindow(g_focus) ? g_focus : 0;
}

HWND SetActiveWindow(HWND hwnd)
{
    HWND previous = IsWindow(g_active) ? g_active : 0;
    if (hwnd) {
        hwnd = top_level_of(hwnd);
        if (!hwnd)
            return 0;
    }
    if (hwnd == previous)
        return previous;
    g_active = hwnd;
    if (hwnd)
        bring_to_top(hwnd);
    if (previous) {
        SendMessage(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, MAKELONG(hwnd, 0));
    }
    // The focus never stays in a window that is no longer active.
    if (g_focus && top_level_of(g_focus) != g_active) {
        HWND lost = g_focus;
        g_focus = 0;
        SendMessage(lost, WM_KILLFOCUS, 0, 0);
    }
    if (hwnd && g_active == hwnd && IsWindow(hwnd)) {
        SendMessage(hwnd, WM_NCACTIVATE, TRUE, 0);
        SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, MAKELONG(previous, 0));
    }
    note_change();
    return previous;
}

HWND GetActiveWindow()
{
    return IsWindow(g_active) ? g_active : 0;
}

HWND SetCapture(HWND hwnd)
{
    HWND previous = IsWindow(g_capture) ? g_capture : 0;
    if (IsWindow(hwnd))
        g_capture = hwnd;
    return previous;
}

void ReleaseCapture()
{
    g_capture = 0;
}

HWND GetCapture()
{
    return IsWindow(g_capture) ? g_capture : 0;
}

} // namespace win

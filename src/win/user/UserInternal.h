// What the parts of USER use of each other (not part of the layer's interface).
#pragma once

#include "win/user/Window.h"
#include "win/user/user.h"

#include <string>
#include <vector>

namespace win::user {

// ---- Windows (Window.cpp, Desktop.cpp) -------------------------------------------------------
Window* find_window(HWND hwnd);
HWND desktop_handle();
void refresh_desktop_size();
// Where a wheel turned at a screen point scrolls: the window that gets the
// WM_VSCROLL, the scroll bar control that sends it (0 for a window's own
// bar) and the bar's position. hwnd is 0 when nothing there scrolls.
// per_notch: the window takes one WM_VSCROLL a notch instead of one a line.
struct WheelTarget {
    HWND hwnd = 0;
    HWND bar = 0;
    int position = 0;
    bool per_notch = false;
};
WheelTarget wheel_target(POINT screen_point);
// Moves a top-level window onto the desktop when part of it lies outside.
void keep_on_desktop(HWND hwnd);
// The top-level ancestor (the window itself when top-level); 0 for the desktop or a stale handle.
HWND top_level_of(HWND hwnd);
bool is_top_level(const Window& window);
// True when hwnd is ancestor or one of its descendants.
bool is_within(HWND ancestor, HWND hwnd);
// Children of a window (copy), top of the z-order first.
std::vector<HWND> children_of(HWND hwnd);
// Moves a top-level window, and the windows it owns above it, to the top.
void bring_to_top(HWND top_level);
// Counts a change that the renderer may show and marks the window dirty.
void note_change(Window* window = nullptr);
// Drops the record that only a part of a window changed (Paint.cpp).
void forget_partial_damage(HWND hwnd);
DWORD change_count();

// ---- Geometry (Geometry.cpp) ---------------------------------------------------------------
struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};
Insets frame_insets(DWORD style, DWORD ex_style);
Insets nonclient_insets(const Window& window);
// The screen position of a window's top-left corner and of its client area's.
void window_origin_on_screen(const Window& window, int* x, int* y);
void client_origin_on_screen(const Window& window, int* x, int* y);
RECT make_rect(int left, int top, int right, int bottom);
POINT make_point(int x, int y);
// The hit-test code of a screen point for a window, from its geometry and style.
LRESULT default_hit_test(const Window& window, int screen_x, int screen_y);
// The window that a mouse event at a screen point goes to (skipping windows
// that answer HTTRANSPARENT), and its hit-test code; 0 when none.
HWND mouse_target(int screen_x, int screen_y, LRESULT* hit);

// ---- Focus and activation (Focus.cpp) ---------------------------------------------------------
// Drops focus, capture and activation that a window being destroyed holds.
void forget_window(HWND hwnd);
// Activates another top-level window than hidden (its owner when it can).
void activate_other_than(HWND hidden);
void reset_focus();

// ---- Queue (MessageQueue.cpp, Input.cpp, Timers.cpp, Idle.cpp) ------------------------------
bool message_matches(const MSG& msg, HWND filter, UINT first, UINT last);
// Takes (or looks at) the next message: posted, input, WM_QUIT, timers.
bool take_message(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
// Calls the idle handler; false when there is none or it has nothing more.
bool run_idle();
void purge_window_messages(HWND hwnd);
// Puts a message before every other posted one (TranslateMessage).
void post_in_front(const MSG& msg);
void reset_queue();
bool take_input(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
void reset_input();
bool take_timer(MSG* msg, HWND filter, UINT first, UINT last, bool remove);
void purge_window_timers(HWND hwnd);
void reset_timers();
void reset_idle();

// ---- Hooks (Hooks.cpp) -------------------------------------------------------------------------
// Calls the newest hook of a type; 0 when there is none.
LRESULT call_hook(int type, int code, WPARAM wParam, LPARAM lParam);
void reset_hooks();

// ---- Errors (UserError.cpp) -----------------------------------------------------------------------
void set_user_error(std::string text, bool to_stderr = false);

// ---- Dialogs ------------------------------------------------------------------------------------------
// Focus to a control the way the dialog manager moves it (default push
// button follows, edit text selected).
void dialog_set_focus(HWND dialog, HWND control);
// The direct child of dialog that contains hwnd (hwnd itself when it is one); 0 when none.
HWND dialog_child_containing(HWND dialog, HWND hwnd);
void reset_dialogs();

// ---- The rest -----------------------------------------------------------------------------------
void reset_clipboard();
void reset_records();
void record_help(HelpRecord record);
void reset_cursors();
void reset_caret();
void forget_caret_of(HWND hwnd);
void reset_scroll_tracking();

} // namespace win::user

// USER's hooks for the rest of the system layer (not Windows API): the
// display's idle observer, input injection, what the renderer reads of the
// windows, the clipboard's desktop mirror, the registration of the standard
// controls and the reset. Private to src/win: the library, hosts and the
// command never see it; tests of the layer reach it through
// quillbox_win_internal.
#pragma once

#include "win/user/api/windowing.h"

#include <functional>
#include <string>
#include <vector>

namespace win {

// ---- Idle observer ----------------------------------------------------------------------
// Called first whenever the queue is idle, whatever idle handler is set: a
// display takes the real input that has arrived (without waiting) and shows
// what changed. When it queued something, the loop takes that before the
// idle handler is asked. An empty function removes it.
using IdleObserver = std::function<void()>;
IdleObserver set_idle_observer(IdleObserver observer); // the previous observer

// ---- Input ---------------------------------------------------------------------------------
// Real input from the display backend and synthetic input from the robot
// enter here and go through the queue like any input: keys become
// WM_KEYDOWN / WM_KEYUP (WM_SYSKEYDOWN / WM_SYSKEYUP while Alt is down or
// when no window has the focus) for the focus window as the message is
// taken; TranslateMessage makes the characters. inject_char queues a WM_CHAR
// directly, for characters no key produces (do not inject both for one key).
void inject_key(WORD vk, bool down);
void inject_char(char ch);
enum class MouseButton { None, Left, Right, Middle };
enum class MouseAction { Move, Down, Up };
// Moves the pointer to screen_point, then presses or releases button. The
// message goes to the capture window, else the window under the pointer
// (client or non-client message as the hit test says); a second press
// within GetDoubleClickTime and 4 pixels of the first, on a window whose
// class has CS_DBLCLKS, becomes a WM_*BUTTONDBLCLK.
void inject_mouse(POINT screen_point, MouseButton button, MouseAction action);
// Turns the mouse wheel at screen_point by notches (positive: away from the
// user, scrolling up). Each notch scrolls three lines: the window's own
// vertical bar under the pointer (a list box, a dropped list, a multi-line
// edit) gets WM_VSCROLL SB_LINEUP / SB_LINEDOWN as its bar sends them; over
// a dialog without one, its vertical scroll bar control scrolls it.
void inject_wheel(POINT screen_point, int notches);
// The key and Shift state that types ch on a US keyboard; false when no key does.
bool char_to_vk(char ch, WORD* vk, bool* shift);
// Input events waiting in the queue (not yet taken).
size_t pending_input_count();

// ---- The screen ------------------------------------------------------------------------------
// The size of the real screen the display shows the layer on (the usable
// part of the monitor that holds the pointer); 0, 0 when there is none. The
// desktop window takes it unless system.ini's [Display] Width and Height say otherwise.
void set_screen_size(int width, int height);

// ---- For the renderer -----------------------------------------------------------------------
// Visible and hidden top-level windows, topmost first.
std::vector<HWND> top_level_windows();
// Counts every change the renderer may need to show (create, destroy, move,
// show, text, style, invalidate, focus, caret...). Unchanged count: nothing to repaint.
DWORD window_change_count();
bool is_window_dirty(HWND hwnd); // changed since the renderer last painted it
// What changed in a window since the renderer painted it: nothing, all of
// it, or (partial) only the part of its client area that InvalidateRect named.
struct WindowDamage {
    bool any = false;
    bool partial = false;
    RECT part{}; // client coordinates, when partial
};
WindowDamage window_damage(HWND hwnd);
// The renderer has painted the window as it is now.
void window_painted(HWND hwnd);
struct CaretState {
    HWND hwnd;          // 0: no caret
    POINT position;     // client coordinates of hwnd
    SIZE size;
    bool visible;       // shown (ShowCaret more often than HideCaret)
};
CaretState caret_state();
// The IDC_ number of a system cursor handle (kCursorWait ...), 0 when unknown.
WORD cursor_shape(HCURSOR cursor);
// A window's scroll bar as the renderer draws it (SB_HORZ or SB_VERT).
struct ScrollBarState {
    bool shown;
    int min, max, pos;
};
ScrollBarState scroll_bar_state(HWND hwnd, int bar);

// ---- The clipboard's desktop mirror ---------------------------------------------------------
// With a display, CF_TEXT follows the desktop's clipboard: publish is called
// when CF_TEXT is set, fetch when it is asked for and the layer holds none
// of its own newer than the desktop's. Empty functions: no mirror.
struct ClipboardMirror {
    std::function<void(const std::string& text)> publish;
    std::function<bool(std::string* text)> fetch;
};
void set_clipboard_mirror(ClipboardMirror mirror);

// ---- Standard controls ------------------------------------------------------------------------
// Registers BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX and SCROLLBAR. Provided
// by the controls (src/win/user/controls); USER calls it once, before the first
// class lookup, when it is linked in.
void register_control_classes();

// ---- Reset ---------------------------------------------------------------------------------------
// Destroys every window, ends the clipboard, drops hooks, timers, queued
// messages and input, records and errors, and unregisters every class but the
// system ones (for tests and for the end of the layer).
void reset_user_state();

} // namespace win

// What the standard controls' window procedures share: the state object each
// control keeps in its window's extra bytes, notifications to the parent
// (muted by a scoped guard while code, not the user, changes a control),
// unpacking of mouse and key parameters, and font measurements.
#pragma once

#include "win/user/controls/EditModel.h"
#include "win/user/controls/ListBoxModel.h"
#include "win/user/user.h"

#include <memory>

namespace win::controls {

// Extra bytes of every control class: the pointer to its state object.
constexpr int kStateBytes = sizeof(void*);

// The control's state, or null before WM_NCCREATE and after WM_NCDESTROY.
template <typename State>
State* state_of(HWND hwnd)
{
    return reinterpret_cast<State*>(GetWindowLongPtr(hwnd, 0));
}

// Creates the state at WM_NCCREATE; the window owns it until WM_NCDESTROY.
template <typename State, typename... Args>
State* attach_state(HWND hwnd, Args&&... args)
{
    auto* state = new State(std::forward<Args>(args)...);
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
    return state;
}

template <typename State>
void destroy_state(HWND hwnd)
{
    delete state_of<State>(hwnd);
    SetWindowLongPtr(hwnd, 0, 0);
}

// Whether a control tells its parent about a change. Code that changes a
// control on a program's behalf holds a NotificationMute for the time, so
// that only the user's changes are reported.
class Notifier {
public:
    bool muted() const { return m_mutes > 0; }

private:
    friend class NotificationMute;
    int m_mutes = 0;
};

class NotificationMute {
public:
    explicit NotificationMute(Notifier& notifier) : m_notifier(notifier) { ++m_notifier.m_mutes; }
    ~NotificationMute() { --m_notifier.m_mutes; }
    NotificationMute(const NotificationMute&) = delete;
    NotificationMute& operator=(const NotificationMute&) = delete;

private:
    Notifier& m_notifier;
};

// WM_COMMAND to the parent: wParam = the control's id, lParam =
// MAKELONG(control, code). Nothing while muted.
void notify_parent(HWND control, const Notifier& notifier, WORD code);

// The signed coordinates of a mouse message.
inline int mouse_x(LPARAM lParam) { return static_cast<int16_t>(LOWORD(static_cast<DWORD>(lParam))); }
inline int mouse_y(LPARAM lParam) { return static_cast<int16_t>(HIWORD(static_cast<DWORD>(lParam))); }
// A 16-bit index or position parameter, -1 as 0xFFFF.
inline int signed_word(WPARAM value) { return static_cast<int16_t>(value); }

// Shift and Ctrl from a mouse message's MK_ flags, or from the key state.
Modifiers mouse_modifiers(WPARAM mk_flags);
Modifiers key_modifiers();

// The advance of each character of a font (0: the system font).
CharMeasure font_measure(HFONT font);
// The height of a line of the font (tmHeight).
int font_line_height(HFONT font);
// Pixels of n horizontal dialog units of the font (its base units, as
// LB_SETTABSTOPS and EM_SETTABSTOPS convert them).
int font_dialog_units_x(HFONT font, int units);

// Copies text with a NUL into a caller's buffer of capacity bytes (at most
// capacity - 1 characters); returns the characters copied, 0 for no buffer.
LRESULT copy_to_buffer(std::string_view text, char* out, size_t capacity);
// The same for messages whose buffer has no size (LB_GETTEXT, CB_GETLBTEXT):
// the caller must have room for the whole text (LB_GETTEXTLEN + 1).
LRESULT copy_whole(std::string_view text, char* out);

void repaint(HWND hwnd);

} // namespace win::controls

// The state a COMBOBOX window keeps: its list, the popup window that shows
// the list while it is dropped down, and the tracking of the mouse.
#pragma once

#include "win/user/controls/ControlWindow.h"
#include "win/user/controls/ListBoxModel.h"
#include "win/user/controls/ScrollModel.h"

namespace win::controls {

struct ComboBoxState {
    ListBoxModel list;
    DWORD style = 0;
    HFONT font = 0;
    HWND popup = 0;          // "ComboLBox" window, created at the first drop
    bool dropped = false;
    bool tracking = false;   // the button is held since the press that dropped or chose
    bool focused = false;
    bool extended_ui = false;
    int total_height = 0;    // field and dropped list, as the template gave it
    int dropped_height = 0;  // the list's part of it
    int field_height = 0;    // the combo box's own window height
    int owner_item_height = 0;  // CBS_OWNERDRAWFIXED: the owner's WM_MEASUREITEM answers
    int owner_field_height = 0; // (list items, the field's item); 0: the font's
    ScrollModel popup_bar;   // the dropped list's scroll bar while its thumb is dragged
    Notifier notifier;
};

LRESULT combo_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- The dropped list (ComboDropDown.cpp) ----
// Opening sends CBN_DROPDOWN first, closing CBN_CLOSEUP last; both do
// nothing when the list already is as asked.
void drop_list(HWND hwnd, ComboBoxState& s);
void close_list(HWND hwnd, ComboBoxState& s);
void toggle_list(HWND hwnd, ComboBoxState& s);
// After items changed: the open list is sized and placed again.
void list_content_changed(HWND hwnd, ComboBoxState& s);
void sync_popup_bar(const ComboBoxState& s);
// Scrolls the open list by a scroll bar code (SB_LINEUP ... SB_PAGEDOWN); nothing when it is closed.
void scroll_dropped_list(ComboBoxState& s, WPARAM code);
void repaint_combo(HWND hwnd, const ComboBoxState& s);
// Selects index as the user does: CBN_SELCHANGE when it is a new selection
// (nothing while the notifier is muted).
void select_item_by_user(HWND hwnd, ComboBoxState& s, int index);
// Repaints after a change by the user's key; CBN_SELCHANGE when it changed.
void user_selection(HWND hwnd, ComboBoxState& s, SelectionChanged changed);
// The mouse, in the combo box's client coordinates (the capture's while
// the list is down).
void combo_button_down(HWND hwnd, ComboBoxState& s, POINT pt);
void combo_mouse_move(HWND hwnd, ComboBoxState& s, POINT pt);
void combo_button_up(HWND hwnd, ComboBoxState& s, POINT pt);
LRESULT combo_list_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The state of a COMBOBOX, or of the combo box that owns a ComboLBox popup
// (the caller checks the class).
const ComboBoxState* combo_box_state(HWND hwnd);
HWND combo_of_popup(HWND popup);

constexpr const char* kComboListClass = "ComboLBox";

} // namespace win::controls

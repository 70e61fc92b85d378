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
    int dropped_height = 0;  // the list's height as the template gave it
    int field_height = 0;    // the combo box's own window height
    ScrollModel popup_bar;   // the dropped list's scroll bar while its thumb is dragged
    Notifier notifier;
};

LRESULT combo_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT combo_list_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The state of a COMBOBOX, or of the combo box that owns a ComboLBox popup
// (the caller checks the class).
const ComboBoxState* combo_box_state(HWND hwnd);
HWND combo_of_popup(HWND popup);

constexpr const char* kComboListClass = "ComboLBox";

} // namespace win::controls

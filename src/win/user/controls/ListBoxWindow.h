// The state a LISTBOX window keeps beside its model.
#pragma once

#include "win/user/controls/ControlWindow.h"
#include "win/user/controls/ListBoxModel.h"

namespace win::controls {

struct ListBoxState {
    ListBoxModel model;
    DWORD style = 0;
    HFONT font = 0;
    bool focused = false;
    bool captured = false;        // the button is held since a press on the list
    int last_y = 0;               // where the pointer was last seen while captured
    int item_height_override = 0; // LB_SETITEMHEIGHT's value; 0: the font's height
    bool syncing_bars = false;
    Notifier notifier;
};

LRESULT list_box_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Null for a window that is not a LISTBOX (the caller checks the class).
const ListBoxState* list_box_state(HWND hwnd);

} // namespace win::controls

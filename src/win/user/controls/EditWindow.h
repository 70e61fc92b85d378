// The state an EDIT window keeps beside its model.
#pragma once

#include "win/user/controls/ControlWindow.h"
#include "win/user/controls/EditModel.h"

namespace win::controls {

struct EditState {
    EditModel model;
    DWORD style = 0;
    HFONT font = 0;
    bool focused = false;
    bool selecting = false; // the button is held since a press in the edit
    Notifier notifier;
};

LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
const EditState* edit_state(HWND hwnd);

// Pixels between the client area's left edge and the text.
constexpr int kEditMargin = 1;

} // namespace win::controls

// What the dialog manager keeps for each dialog window.
#pragma once

#include "win/user/user.h"

#include <string>

namespace win::user {

struct DialogData {
    DLGPROC proc = nullptr;
    LONG_PTR msg_result = 0;      // DWL_MSGRESULT
    LONG_PTR user = 0;            // DWL_USER
    std::string template_name;    // "" when built from memory
    HFONT font = 0;               // the font given to the controls (WM_SETFONT / WM_GETFONT)
    bool owns_font = false;       // created from the template; deleted with the dialog
    int base_cx = 0, base_cy = 0; // dialog base units
    WORD default_id = 0;          // DM_SETDEFID; 0: none
    HWND saved_focus = 0;         // the control that had the focus when the dialog was deactivated
    bool modal = false;
    bool ended = false;
    int result = 0;
    int filter_code = MSGF_DIALOGBOX; // what the modal loop passes to CallMsgFilter
};

DialogData* dialog_data(HWND hwnd);

} // namespace win::user

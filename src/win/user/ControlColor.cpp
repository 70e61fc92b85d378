// WM_CTLCOLOR: the colours a control is painted with come from its parent.
#include "win/user/UserInternal.h"

namespace win {

HBRUSH default_control_color(HDC dc, WORD type)
{
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetBkMode(dc, OPAQUE);
    return GetSysColorBrush(type == CTLCOLOR_SCROLLBAR ? COLOR_SCROLLBAR : COLOR_WINDOW);
}

HBRUSH ask_control_color(HWND control, HDC dc, WORD type)
{
    // A dialog asks itself (its procedure is the one that knows); so does a
    // control without a parent, which DefWindowProc then answers.
    HWND asked = GetParent(control);
    if (!asked || (GetWindowLong(control, GWL_STYLE) & WS_CHILD) == 0 || type == CTLCOLOR_DLG
        || type == CTLCOLOR_MSGBOX)
        asked = control;
    const auto brush = static_cast<HBRUSH>(SendMessage(asked, WM_CTLCOLOR, dc, MAKELONG(control, type)));
    return brush ? brush : default_control_color(dc, type);
}

} // namespace win

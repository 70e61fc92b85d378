// How the layer asks a window's parent what the renderer paints it with:
// WM_CTLCOLOR for colours (win/user/api/drawing.h), WM_DRAWITEM and
// WM_MEASUREITEM for owner-drawn controls (win/user/api/ownerdraw.h).
#pragma once

#include "win/user/api/drawing.h"
#include "win/user/api/ownerdraw.h"

namespace win {

// What DefWindowProc answers to WM_CTLCOLOR: sets the system colours on dc
// and returns the system brush for the CTLCOLOR_ type.
HBRUSH default_control_color(HDC dc, WORD type);
// Sends WM_CTLCOLOR for control to its parent (to control itself when it is
// a dialog or has no parent) and returns the brush that came back; a null
// answer (a parent procedure that returned 0) gives the default's brush.
HBRUSH ask_control_color(HWND control, HDC dc, WORD type);
// The type a dialog asks for its own background: CTLCOLOR_MSGBOX for a
// message box, CTLCOLOR_DLG for any other dialog.
WORD dialog_color_type(HWND dialog);

// Sends WM_DRAWITEM for item.hwndItem to its parent; what the owner returned.
LRESULT send_draw_item(DRAWITEMSTRUCT& item);
// Sends WM_MEASUREITEM for control to its parent, with itemHeight set to
// height first; returns the height the owner left (at least 1).
UINT send_measure_item(HWND control, UINT type, UINT item_id, UINT height);

} // namespace win

// What window procedures draw with on a device context: the system colours
// and their brushes and the USER drawing calls; and how a control asks its
// parent for its colours (WM_CTLCOLOR).
//
// A device context draws into pixels only while the renderer hands it to a
// window procedure (WM_CTLCOLOR, WM_DRAWITEM); one from GetDC keeps its state
// and draws nothing, since every picture is painted again from the windows'
// state. The calls still succeed on it, as they would on a hidden window.
//
// WM_CTLCOLOR (wParam = HDC, lParam = MAKELONG(control, CTLCOLOR_*)) goes to
// the control's parent each time the control is painted, and to a dialog
// itself (CTLCOLOR_DLG, or CTLCOLOR_MSGBOX for a message box) for its
// background. The answer is a brush for the background; the text colour,
// background colour and background mode set on the device context are what
// the control's text is drawn with. DefWindowProc (and so DefDlgProc, when the
// dialog procedure returns FALSE) answers with the system colours: window
// text on the window colour, OPAQUE, and the COLOR_WINDOW brush; for
// CTLCOLOR_SCROLLBAR the COLOR_SCROLLBAR brush.
#pragma once

#include "win/user/api/sysmetrics.h"

namespace win {

// The colour of a COLOR_ index in Windows 3.1's default scheme; black for an
// index that names none.
COLORREF GetSysColor(int index);
// A solid brush of a system colour, owned by the layer: DeleteObject leaves
// it alive. 0 for an index that names none.
HBRUSH GetSysColorBrush(int index);

// The USER drawing calls. Rectangles are in the device context's (client)
// coordinates, right and bottom exclusive. A brush may also be a COLOR_
// index + 1, as for a class background. Each returns FALSE (0) for a stale
// device context, a null rectangle or a brush that is not one; a NULL_BRUSH
// draws nothing and succeeds.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A one-pixel frame along the inside of rect.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Inverts every colour of rect (drawn twice, rect is as it was).
BOOL InvertRect(HDC dc, const RECT* rect);
// The dotted focus rectangle, every other pixel inverted: drawn a second time
// it is gone, which is how owners take the focus mark off (ODA_FOCUS).
BOOL DrawFocusRect(HDC dc, const RECT* rect);

} // namespace win

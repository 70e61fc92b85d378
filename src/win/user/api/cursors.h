// Cursors.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Cursors ----------------------------------------------------------------------------
constexpr WORD kCursorArrow = 32512;
constexpr WORD kCursorIBeam = 32513;
constexpr WORD kCursorWait = 32514;
constexpr WORD kCursorCross = 32515;
constexpr WORD kCursorUpArrow = 32516;
constexpr WORD kCursorSize = 32640;
constexpr WORD kCursorIcon = 32641;
constexpr WORD kCursorSizeNWSE = 32642;
constexpr WORD kCursorSizeNESW = 32643;
constexpr WORD kCursorSizeWE = 32644;
constexpr WORD kCursorSizeNS = 32645;
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(kCursorArrow);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(kCursorIBeam);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(kCursorWait);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(kCursorCross);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(kCursorUpArrow);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCE(kCursorSize);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCE(kCursorIcon);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(kCursorSizeNWSE);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(kCursorSizeNESW);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(kCursorSizeWE);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(kCursorSizeNS);

// LoadCursor(0, IDC_*) gives the shared system cursor (the same handle every
// time); other instances and names: 0.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor); // the previous cursor
HCURSOR GetCursor();
int ShowCursor(BOOL show);

} // namespace win

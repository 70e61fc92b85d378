// Scroll bars: SCROLLBAR controls and the scroll bars of a window.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Scroll bars ---------------------------------------------------------------------
constexpr DWORD SBS_HORZ = 0x0000L;
constexpr DWORD SBS_VERT = 0x0001L;
constexpr DWORD SBS_TOPALIGN = 0x0002L;
constexpr DWORD SBS_LEFTALIGN = 0x0002L;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004L;
constexpr DWORD SBS_RIGHTALIGN = 0x0004L;
constexpr DWORD SBS_SIZEBOX = 0x0008L;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_LEFT = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_RIGHT = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// Messages to a SCROLLBAR control; Set/GetScrollPos and Set/GetScrollRange
// with SB_CTL send these to the control.
constexpr UINT SBM_SETPOS = 0x00E0;           // wParam = pos, lParam = redraw; result: old pos
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;         // wParam unused, lParam = MAKELONG(min, max)
constexpr UINT SBM_GETRANGE = 0x00E3;         // result MAKELONG(min, max)
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;   // as SBM_SETRANGE, then redraw

// ---- Scroll bars ---------------------------------------------------------------------------
// SB_HORZ / SB_VERT: the window's own scroll bars (WS_HSCROLL / WS_VSCROLL);
// a range with min == max hides the bar. SB_CTL: hwnd is a SCROLLBAR
// control; these send it SBM_SETRANGE / SBM_SETPOS / SBM_GETPOS / SBM_GETRANGE.
void SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw); // the previous position
int GetScrollPos(HWND hwnd, int bar);
void GetScrollRange(HWND hwnd, int bar, int* min, int* max);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);

} // namespace win

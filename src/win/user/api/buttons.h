// BUTTON controls: styles, messages, check states and notifications.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Buttons -----------------------------------------------------------------------
constexpr DWORD BS_PUSHBUTTON = 0x00L;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01L;
constexpr DWORD BS_CHECKBOX = 0x02L;
constexpr DWORD BS_AUTOCHECKBOX = 0x03L;
constexpr DWORD BS_RADIOBUTTON = 0x04L;
constexpr DWORD BS_3STATE = 0x05L;
constexpr DWORD BS_AUTO3STATE = 0x06L;
constexpr DWORD BS_GROUPBOX = 0x07L;
constexpr DWORD BS_USERBUTTON = 0x08L;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09L;
constexpr DWORD BS_OWNERDRAW = 0x0BL;
constexpr DWORD BS_LEFTTEXT = 0x20L;
constexpr DWORD BS_TYPEMASK = 0x0FL;

constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4; // wParam = new BS_ type, lParam = redraw
// A click as the user makes it (press, release, BN_CLICKED; auto buttons
// change their check first). The dialog manager sends it for mnemonics and
// for arrow keys landing on radio buttons.
constexpr UINT BM_CLICK = 0x00F5;

constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM BST_INDETERMINATE = 2;
constexpr LRESULT BST_PUSHED = 0x0004; // BM_GETSTATE
constexpr LRESULT BST_FOCUS = 0x0008;

constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_PAINT = 1;
constexpr WORD BN_HILITE = 2;
constexpr WORD BN_UNHILITE = 3;
constexpr WORD BN_DISABLE = 4;
constexpr WORD BN_DOUBLECLICKED = 5;

} // namespace win

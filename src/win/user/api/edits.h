// EDIT controls: styles, messages and notifications.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Edit controls ------------------------------------------------------------------
constexpr DWORD ES_LEFT = 0x0000L;
constexpr DWORD ES_CENTER = 0x0001L;
constexpr DWORD ES_RIGHT = 0x0002L;
constexpr DWORD ES_MULTILINE = 0x0004L;
constexpr DWORD ES_UPPERCASE = 0x0008L;
constexpr DWORD ES_LOWERCASE = 0x0010L;
constexpr DWORD ES_PASSWORD = 0x0020L;
constexpr DWORD ES_AUTOVSCROLL = 0x0040L;
constexpr DWORD ES_AUTOHSCROLL = 0x0080L;
constexpr DWORD ES_NOHIDESEL = 0x0100L;
constexpr DWORD ES_OEMCONVERT = 0x0400L;
constexpr DWORD ES_READONLY = 0x0800L;
constexpr DWORD ES_WANTRETURN = 0x1000L;

constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_GETRECT = WM_USER + 2;
constexpr UINT EM_SETRECT = WM_USER + 3;
constexpr UINT EM_SETRECTNP = WM_USER + 4;
constexpr UINT EM_LINESCROLL = WM_USER + 6;
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;
constexpr UINT EM_GETLINECOUNT = WM_USER + 10;
constexpr UINT EM_LINEINDEX = WM_USER + 11;
constexpr UINT EM_SETHANDLE = WM_USER + 12;
constexpr UINT EM_GETHANDLE = WM_USER + 13;
constexpr UINT EM_GETTHUMB = WM_USER + 14;
constexpr UINT EM_LINELENGTH = WM_USER + 17;
constexpr UINT EM_REPLACESEL = WM_USER + 18;
constexpr UINT EM_GETLINE = WM_USER + 20;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
constexpr UINT EM_CANUNDO = WM_USER + 22;
constexpr UINT EM_UNDO = WM_USER + 23;
constexpr UINT EM_FMTLINES = WM_USER + 24;
constexpr UINT EM_LINEFROMCHAR = WM_USER + 25;
constexpr UINT EM_SETTABSTOPS = WM_USER + 27;
constexpr UINT EM_SETPASSWORDCHAR = WM_USER + 28;
constexpr UINT EM_EMPTYUNDOBUFFER = WM_USER + 29;
constexpr UINT EM_GETFIRSTVISIBLELINE = WM_USER + 30;
constexpr UINT EM_SETREADONLY = WM_USER + 31;
constexpr UINT EM_GETPASSWORDCHAR = WM_USER + 34;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_ERRSPACE = 0x0500;
constexpr WORD EN_MAXTEXT = 0x0501;
constexpr WORD EN_HSCROLL = 0x0601;
constexpr WORD EN_VSCROLL = 0x0602;

} // namespace win

// Hooks: the message filters, WH_GETMESSAGE and WH_KEYBOARD.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Hooks -------------------------------------------------------------------------------
constexpr int WH_MSGFILTER = -1;
constexpr int WH_JOURNALRECORD = 0;
constexpr int WH_JOURNALPLAYBACK = 1;
constexpr int WH_KEYBOARD = 2;
constexpr int WH_GETMESSAGE = 3;
constexpr int WH_CALLWNDPROC = 4;
constexpr int WH_CBT = 5;
constexpr int WH_SYSMSGFILTER = 6;
constexpr int WH_MOUSE = 7;
constexpr int WH_HARDWARE = 8;
constexpr int WH_DEBUG = 9;
constexpr int WH_SHELL = 10;

constexpr int HC_ACTION = 0;
constexpr int HC_GETNEXT = 1;
constexpr int HC_SKIP = 2;
constexpr int HC_NOREMOVE = 3;
constexpr int HC_NOREM = 3;
constexpr int HC_SYSMODALON = 4;
constexpr int HC_SYSMODALOFF = 5;

constexpr int MSGF_DIALOGBOX = 0;
constexpr int MSGF_MESSAGEBOX = 1;
constexpr int MSGF_MENU = 2;
constexpr int MSGF_MOVE = 3;
constexpr int MSGF_SIZE = 4;
constexpr int MSGF_SCROLLBAR = 5;
constexpr int MSGF_NEXTWINDOW = 6;
constexpr int MSGF_MAINLOOP = 8;
constexpr int MSGF_USER = 4096;

// ---- Hooks ---------------------------------------------------------------------------------
// Supported: WH_MSGFILTER and WH_SYSMSGFILTER (CallMsgFilter; the dialog and
// message-box loops call it with MSGF_DIALOGBOX / MSGF_MESSAGEBOX),
// WH_GETMESSAGE (lParam = MSG*, called as GetMessage/PeekMessage(PM_REMOVE)
// returns) and WH_KEYBOARD (wParam = vk, lParam = key flags, as a key
// message is taken; nonzero discards it). Other types: 0.
// The newest hook is called first. A hook procedure may unhook itself.
HHOOK SetWindowsHookEx(int type, HOOKPROC proc, HINSTANCE instance, HTASK task);
BOOL UnhookWindowsHookEx(HHOOK hook);
// The hook after hook in its chain (0 when there is none).
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// WH_SYSMSGFILTER, then WH_MSGFILTER hooks: TRUE when one consumed msg.
BOOL CallMsgFilter(MSG* msg, int code);

} // namespace win

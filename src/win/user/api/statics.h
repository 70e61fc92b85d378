// STATIC controls: styles and messages.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Static controls ----------------------------------------------------------------
constexpr DWORD SS_LEFT = 0x00L;
constexpr DWORD SS_CENTER = 0x01L;
constexpr DWORD SS_RIGHT = 0x02L;
constexpr DWORD SS_ICON = 0x03L;
constexpr DWORD SS_BLACKRECT = 0x04L;
constexpr DWORD SS_GRAYRECT = 0x05L;
constexpr DWORD SS_WHITERECT = 0x06L;
constexpr DWORD SS_BLACKFRAME = 0x07L;
constexpr DWORD SS_GRAYFRAME = 0x08L;
constexpr DWORD SS_WHITEFRAME = 0x09L;
constexpr DWORD SS_SIMPLE = 0x0BL;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0CL;
constexpr DWORD SS_NOPREFIX = 0x80L;
constexpr DWORD SS_TYPEMASK = 0x1FL;

constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

} // namespace win

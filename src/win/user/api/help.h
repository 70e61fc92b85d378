// WinHelp.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Help -------------------------------------------------------------------------------
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_SETCONTENTS = 0x0005;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FORCEFILE = 0x0009;
constexpr UINT HELP_KEY = 0x0101;          // data = LPCSTR keyword
constexpr UINT HELP_COMMAND = 0x0102;      // data = LPCSTR macro
constexpr UINT HELP_PARTIALKEY = 0x0105;   // data = LPCSTR keyword
constexpr UINT HELP_MULTIKEY = 0x0201;
constexpr UINT HELP_SETWINPOS = 0x0203;

// Recorded (help_record()); when [Help] Viewer of system.ini names a
// program, it is started with the file (and for HELP_KEY / HELP_PARTIALKEY
// the keyword) as arguments, without a shell. data: the keyword pointer for
// HELP_KEY, HELP_PARTIALKEY and HELP_COMMAND, else a number.
BOOL WinHelp(HWND hwnd, LPCSTR help_file, UINT command, LPARAM data);

} // namespace win

// What the trace says of a window and of a message's parameters.
//
// Everything here reads the window manager's own records: describing a
// window must never send it a message (GetWindowText would), or tracing
// would change what it traces.
#pragma once

#include "win/user/user.h"

#include <string>

namespace win::trace {

// "0x1234 EDIT #101" for a child window, "0x1001 #32770 \"Caption\"" for a
// top-level one, "0x1234 (gone)" for a stale handle, "0" for none.
std::string describe_window(HWND hwnd);

// The message's name as the receiving window's class numbers it.
std::string describe_message(HWND hwnd, UINT message);

// The parameters decoded where their packing is known (a hex pair where it
// is not, nothing when both are 0); "***" for what would show a password.
std::string describe_parameters(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The text in double quotes with C escapes, cut after kQuotedLength
// characters (marked by "..." after the closing quote); "null" for null.
constexpr size_t kQuotedLength = 40;
std::string quoted(const char* text);

// A character in single quotes, with C escapes.
std::string quoted_char(char ch);

bool is_password_edit(HWND hwnd);
// Whether any window is a password edit now.
bool password_edit_exists();
// Whether a key types no character (Enter, Tab, arrows, F-keys, modifiers...).
bool is_non_character_key(WORD vk);

} // namespace win::trace

// The message-filter hook of the multi-line entry (GETLINES): Tab inserts a
// tab character instead of moving the focus, Ctrl+Enter confirms the dialog,
// plain Enter stays with the edit control (a new line).
//
//   message                         | what the hook does
//   WM_KEYDOWN VK_CONTROL           | control key down; passed on
//   WM_KEYDOWN VK_RETURN, Ctrl down | WM_COMMAND IDOK to the entry dialog; passed on
//   WM_KEYDOWN VK_TAB               | "\t" replaces the edit's selection; consumed (1)
//   WM_KEYUP VK_CONTROL             | control key up; passed on
//   anything else                   | passed on (CallNextHookEx)
#pragma once

#include "win/windows.h"

namespace quillbox {

// Installs the hook for as long as the object lives: a procedure instance
// of the hook, SetWindowsHookEx(WH_MSGFILTER) for the module instance and no
// particular task; at the end UnhookWindowsHookEx and the instance freed.
class EntryKeyboardHook {
public:
    EntryKeyboardHook();
    ~EntryKeyboardHook();
    EntryKeyboardHook(const EntryKeyboardHook&) = delete;
    EntryKeyboardHook& operator=(const EntryKeyboardHook&) = delete;

private:
    win::FARPROC m_instance = nullptr;
};

} // namespace quillbox

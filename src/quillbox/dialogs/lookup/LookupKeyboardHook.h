// The message-filter hook of the table lookup: the keys that page through
// the table, whichever control of the lookup has the focus.
//
//   key (WM_KEYDOWN)       | state                                   | action
//   VK_CONTROL             |                                         | control key down (then as below)
//   VK_RETURN              | key field list dropped down             | list closed (takes the new key field)
//   VK_ESCAPE              | key field list dropped down             | key label selected again, list closed
//   any other              | key field list dropped down             | passed on
//   VK_DOWN                | focus on the key field combo box        | its list opened
//   VK_END / VK_HOME       | control key down                        | "LastPage" / "FirstPage"
//   VK_PRIOR / VK_NEXT     |                                         | "PriorPage" / "NextPage"
//   VK_DOWN                | selection above the page's last line    | next line selected, record + 1, 995
//   VK_DOWN                | otherwise                               | "NextRecord" (moved down by key)
//   VK_UP                  | selection below line 0                  | line above selected, record - 1, 995
//   VK_UP                  | otherwise                               | "PriorRecord"
//   any other              |                                         | passed on (CallNextHookEx)
//   WM_KEYUP VK_CONTROL    |                                         | control key up; passed on
//
// Every key of the table is consumed. Keys for another dialog (the record
// view, a message over the lookup) are passed on untouched: they belong to
// that dialog, not to the page underneath.
#pragma once

#include "win/windows.h"

namespace quillbox {

// Installs the hook for as long as the object lives: a procedure instance
// of the hook, SetWindowsHookEx(WH_MSGFILTER) for the module instance and no
// particular task; at the end UnhookWindowsHookEx and the instance freed.
class LookupKeyboardHook {
public:
    LookupKeyboardHook();
    ~LookupKeyboardHook();
    LookupKeyboardHook(const LookupKeyboardHook&) = delete;
    LookupKeyboardHook& operator=(const LookupKeyboardHook&) = delete;

private:
    win::FARPROC m_instance = nullptr;
};

} // namespace quillbox

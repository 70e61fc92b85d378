// The message-filter hook of the check-box dialog: Page Up and Page Down
// turn its pages as its Prev and Next buttons do.
//
//   message              | what the hook does
//   WM_KEYDOWN VK_PRIOR  | posts WM_COMMAND 102 (Prev) to the dialog; passed on
//   WM_KEYDOWN VK_NEXT   | posts WM_COMMAND 101 (Next) to the dialog; passed on
//   anything else        | passed on (CallNextHookEx)
#pragma once

#include "win/windows.h"

namespace quillbox {

// Installs the hook for as long as the object lives: a procedure instance of
// the hook, SetWindowsHookEx(WH_MSGFILTER) for the module instance and no
// particular task; at the end UnhookWindowsHookEx and the instance freed.
class PageHook {
public:
    PageHook();
    ~PageHook();
    PageHook(const PageHook&) = delete;
    PageHook& operator=(const PageHook&) = delete;

private:
    win::FARPROC m_instance = nullptr;
};

} // namespace quillbox

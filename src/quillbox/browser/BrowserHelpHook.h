// The file browser's message-filter hook: F1 asks for help while the dialog
// runs.
//
//   message                              | what the hook does
//   WM_KEYDOWN VK_F1, help file name set | posts WM_COMMAND 998 to the dialog; passed on
//   anything else                        | passed on (CallNextHookEx)
#pragma once

#include "win/windows.h"

namespace quillbox {

// Installed for as long as the object lives.
class BrowserHelpHook {
public:
    BrowserHelpHook();
    ~BrowserHelpHook();
    BrowserHelpHook(const BrowserHelpHook&) = delete;
    BrowserHelpHook& operator=(const BrowserHelpHook&) = delete;

private:
    win::FARPROC m_instance = nullptr;
};

} // namespace quillbox

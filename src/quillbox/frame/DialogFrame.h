// The frame every dialog procedure of the library is built on: a table of the
// dialog's own handlers and one dispatcher that routes a message to them.
//
//   message        | wparam            | handler   | without that handler
//   WM_INITDIALOG  |                   | init      | FALSE
//   WM_COMMAND     | IDOK              | ok        | command, else FALSE
//   WM_COMMAND     | IDCANCEL          | cancel    | command, else FALSE
//   WM_COMMAND     | any other id      | command   | FALSE
//   anything else  |                   | message   | FALSE
//
// What a handler returns is what the dialog procedure returns, so each dialog
// still decides which messages it reports as handled. The frame does nothing
// on its own: no 3-D look, no placing, no EndDialog; those stay in the
// handlers, in the order each dialog needs.
#pragma once

#include "win/windows.h"

namespace quillbox {

struct DialogHandlers {
    win::BOOL (*init)(win::HWND dialog) = nullptr;
    win::BOOL (*ok)(win::HWND dialog) = nullptr;
    win::BOOL (*cancel)(win::HWND dialog) = nullptr;
    // id is the control's id, lparam packs its window and notification code.
    win::BOOL (*command)(win::HWND dialog, win::WPARAM id, win::LPARAM lparam) = nullptr;
    win::BOOL (*message)(win::HWND dialog, win::UINT message, win::WPARAM wparam, win::LPARAM lparam) = nullptr;
};

// Routes one message of a dialog procedure to handlers (table above) and
// returns the handler's result.
win::BOOL dispatch_dialog_message(const DialogHandlers& handlers, win::HWND dialog, win::UINT message,
                                  win::WPARAM wparam, win::LPARAM lparam);

} // namespace quillbox

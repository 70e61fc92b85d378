#include "quillbox/frame/DialogFrame.h"

#include "win/windows.h"

namespace quillbox {
namespace {

win::BOOL dispatch_command(const DialogHandlers& handlers, win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    if (id == win::IDOK && handlers.ok)
        return handlers.ok(dialog);
    if (id == win::IDCANCEL && handlers.cancel)
        return handlers.cancel(dialog);
    return handlers.command ? handlers.command(dialog, id, lparam) : win::FALSE;
}

} // namespace

win::BOOL dispatch_dialog_message(const DialogHandlers& handlers, win::HWND dialog, win::UINT message,
                                  win::WPARAM wparam, win::LPARAM lparam)
{
    if (message == win::WM_INITDIALOG)
        return handlers.init ? handlers.init(dialog) : win::FALSE;
    if (message == win::WM_COMMAND)
        return dispatch_command(handlers, dialog, wparam, lparam);
    return handlers.message ? handlers.message(dialog, message, wparam, lparam) : win::FALSE;
}

} // namespace quillbox

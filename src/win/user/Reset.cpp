// reset_user_state: back to a fresh USER (tests, the end of the layer).
#include "win/user/UserInternal.h"

namespace win {

using namespace user;

void reset_user_state()
{
    // Windows first, while the classes and hooks they may call still exist.
    for (HWND top : children_of(desktop_handle()))
        DestroyWindow(top);
    reset_clipboard();
    reset_hooks();
    reset_queue();
    reset_input();
    reset_timers();
    reset_idle();
    reset_focus();
    reset_caret();
    reset_cursors();
    reset_records();
    reset_dialogs();
    reset_scroll_tracking();
    reset_classes();
    clear_user_error();
}

} // namespace win

// The window classes that the host environment registers for the library's
// templates: "RunBtnII" (OK and Cancel push buttons), "BorBtn" (the icons of
// the message dialogs) and "BorShade" (separator lines). The library never
// registers them; a host that forgets to sees the dialogs fail to open.
#pragma once

#include "win/windows.h"

namespace host {

// Registers the three classes (global classes, visible to every module).
// True when all three are registered (also when they already were).
bool register_host_classes();
void unregister_host_classes();

// The icon a "BorBtn" control shows: chosen by its id (901 stop, 903
// exclamation, 904 information) and, with the text "4", the question mark.
enum class HostIcon { None, Stop, Exclamation, Information, Question };
HostIcon host_icon_of(win::HWND control);

} // namespace host

// GetSystemMetrics: the screen from the desktop window, the rest fixed (Metrics.h).
#include "win/user/Metrics.h"
#include "win/user/UserInternal.h"

namespace win {

using namespace user;

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: {
        refresh_desktop_size();
        Window* desktop = find_window(desktop_handle());
        return desktop ? desktop->width : 0;
    }
    case SM_CYSCREEN: {
        refresh_desktop_size();
        Window* desktop = find_window(desktop_handle());
        return desktop ? desktop->height : 0;
    }
    case SM_CYFULLSCREEN: return GetSystemMetrics(SM_CYSCREEN) - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScrollBar;
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kThickFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU:
    case SM_CXSIZE:
    case SM_CYSIZE: return kButtonBox;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}

} // namespace win

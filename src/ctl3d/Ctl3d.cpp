// The 3-D control module, loaded at run time as CTL3DV2.DLL.
//
// Applications register with it; while at least one is registered the 3-D look
// is in effect. Subclassing a dialog marks its controls (and the dialog) with
// the window property "Ctl3d" and subclasses the dialog: the module's look
// source tells the renderer to draw the marked windows with sunken or raised
// edges, and the dialog answers WM_CTLCOLOR with their grey faces.
// Automatic subclassing installs a window manager observer that marks every
// dialog created while it is on.
#include "ctl3d/Ctl3d.h"

#include "win/windows.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<win::HINSTANCE>& registered_applications()
{
    static std::vector<win::HINSTANCE> applications;
    return applications;
}

std::vector<win::HINSTANCE>& auto_subclassing_applications()
{
    static std::vector<win::HINSTANCE> applications;
    return applications;
}

void forget(std::vector<win::HINSTANCE>& list, win::HINSTANCE instance)
{
    list.erase(std::remove(list.begin(), list.end(), instance), list.end());
}

} // namespace

extern "C" {

win::BOOL Ctl3dRegister(win::HINSTANCE instance)
{
    registered_applications().push_back(instance);
    return win::TRUE;
}

win::BOOL Ctl3dUnregister(win::HINSTANCE instance)
{
    forget(registered_applications(), instance);
    forget(auto_subclassing_applications(), instance);
    ctl3d::set_auto_subclass(!auto_subclassing_applications().empty());
    return win::TRUE;
}

win::BOOL Ctl3dAutoSubclass(win::HINSTANCE instance)
{
    if (std::find(registered_applications().begin(), registered_applications().end(), instance)
        == registered_applications().end())
        return win::FALSE;
    auto_subclassing_applications().push_back(instance);
    ctl3d::set_auto_subclass(true);
    return win::TRUE;
}

win::BOOL Ctl3dEnabled(void)
{
    return registered_applications().empty() ? win::FALSE : win::TRUE;
}

win::BOOL Ctl3dSubclassDlgEx(win::HWND dialog, win::DWORD kinds)
{
    if (!Ctl3dEnabled())
        return win::FALSE;
    return ctl3d::subclass_dialog(dialog, kinds) ? win::TRUE : win::FALSE;
}

win::BOOL Ctl3dSubclassDlg(win::HWND dialog, win::WORD kinds)
{
    return Ctl3dSubclassDlgEx(dialog, kinds);
}

} // extern "C"

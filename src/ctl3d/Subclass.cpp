// Marking dialogs and their controls for the 3-D look.
#include "ctl3d/Ctl3d.h"

#include "win/windows.h"

#include <strings.h>

namespace ctl3d {
namespace {

// The kinds of control the subclassing flags select, by window class.
constexpr win::DWORD kButtons = 0x0001;
constexpr win::DWORD kListBoxes = 0x0002;
constexpr win::DWORD kEdits = 0x0004;
constexpr win::DWORD kComboBoxes = 0x0008;
constexpr win::DWORD kStaticTexts = 0x0010;
constexpr win::DWORD kAll = 0xFFFF;

win::DWORD kind_of(win::HWND control)
{
    char name[64] = {};
    win::GetClassName(control, name, sizeof name);
    static const struct {
        const char* class_name;
        win::DWORD kind;
    } kinds[] = {{"Button", kButtons}, {"ListBox", kListBoxes}, {"Edit", kEdits},
                 {"ComboBox", kComboBoxes}, {"Static", kStaticTexts}};
    for (const auto& entry : kinds)
        if (strcasecmp(name, entry.class_name) == 0)
            return entry.kind;
    return kAll; // other classes only when every kind is asked for
}

// The desktop carries this property while automatic subclassing is on; the
// window manager marks dialogs created meanwhile.
constexpr const char* kAutoProperty = "Ctl3dAuto";

} // namespace

bool subclass_dialog(win::HWND dialog, win::DWORD kinds)
{
    if (!win::IsWindow(dialog))
        return false;
    win::SetProp(dialog, kLookProperty, 1);
    for (win::HWND child = win::GetWindow(dialog, win::GW_CHILD); child; child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        win::DWORD kind = kind_of(child);
        if ((kinds & kind) == kind || kinds == kAll)
            win::SetProp(child, kLookProperty, 1);
    }
    return true;
}

void set_auto_subclass(bool on)
{
    win::HWND desktop = win::GetDesktopWindow();
    if (on)
        win::SetProp(desktop, kAutoProperty, 1);
    else
        win::RemoveProp(desktop, kAutoProperty);
}

} // namespace ctl3d

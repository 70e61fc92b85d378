// Marking dialogs and their controls for the 3-D look.
#include "ctl3d/Ctl3d.h"

#include "win/user/LayerControl.h"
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

// The window manager's observer that marks each new dialog while automatic
// subclassing is on; 0 while it is off.
int g_auto_observer = 0;

} // namespace

bool subclass_dialog(win::HWND dialog, win::DWORD kinds)
{
    if (!win::IsWindow(dialog))
        return false;
    win::SetProp(dialog, kLookProperty, 1);
    subclass_colors(dialog);
    for (win::HWND child = win::GetWindow(dialog, win::GW_CHILD); child; child = win::GetWindow(child, win::GW_HWNDNEXT)) {
        win::DWORD kind = kind_of(child);
        if ((kinds & kind) == kind || kinds == kAll)
            win::SetProp(child, kLookProperty, 1);
    }
    return true;
}

void set_auto_subclass(bool on)
{
    if (on && !g_auto_observer)
        g_auto_observer = win::add_dialog_created_observer([](win::HWND dialog) { subclass_dialog(dialog, kAll); });
    else if (!on && g_auto_observer) {
        win::remove_dialog_created_observer(g_auto_observer);
        g_auto_observer = 0;
    }
}

win::render::Look look_of(win::HWND hwnd)
{
    return win::GetProp(hwnd, kLookProperty) ? win::render::Look::ThreeD : win::render::Look::Classic;
}

} // namespace ctl3d

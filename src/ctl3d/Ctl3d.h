// The 3-D control module's exports and its window-side helpers.
#pragma once

#include "win/render/ViewRegistry.h"
#include "win/windows.h"

extern "C" {
win::BOOL Ctl3dRegister(win::HINSTANCE instance);
win::BOOL Ctl3dUnregister(win::HINSTANCE instance);
win::BOOL Ctl3dAutoSubclass(win::HINSTANCE instance);
win::BOOL Ctl3dEnabled(void);
win::BOOL Ctl3dSubclassDlg(win::HWND dialog, win::WORD kinds);
win::BOOL Ctl3dSubclassDlgEx(win::HWND dialog, win::DWORD kinds);
}

namespace ctl3d {

// The property that marks a window drawn in the 3-D look.
constexpr const char* kLookProperty = "Ctl3d";

// Marks the dialog and those of its controls whose kinds the flags select
// (0xFFFF: all). False for a window that does not exist.
bool subclass_dialog(win::HWND dialog, win::DWORD kinds);
// Subclasses the dialog's window procedure so that it answers WM_CTLCOLOR
// with the grey faces of the 3-D look (DialogColors.cpp); once per dialog.
void subclass_colors(win::HWND dialog);
// Gives every dialog still subclassed its own procedure back (the module is
// being unloaded: none of its code may be called afterwards).
void restore_all_colors();
// Switches automatic subclassing of newly created dialogs on or off.
void set_auto_subclass(bool on);
// The renderer's look source while the module is loaded: the 3-D look (the
// shapes: sunken fields, 3-D boxes) for the windows marked with
// kLookProperty, the classic look for others. Their grey comes through
// WM_CTLCOLOR.
win::render::Look look_of(win::HWND hwnd);

} // namespace ctl3d

// The dialog manager's own interface between its parts.
#pragma once

#include "win/kernel/resource/DialogTemplate.h"
#include "win/user/DialogData.h"

#include <string>

namespace win::user {

// Creates a dialog and its controls and sends WM_INITDIALOG; the dialog is
// not shown yet. 0 on failure (the reason in user_last_error()).
HWND create_dialog(HINSTANCE instance, const DialogTemplate& dialog_template, const std::string& name, HWND owner,
                   DLGPROC proc, LPARAM param, bool modal);
// Creates, shows and runs a modal dialog; DialogBoxParam's result.
int run_dialog_box(HINSTANCE instance, const DialogTemplate& dialog_template, const std::string& name, HWND owner,
                   DLGPROC proc, LPARAM param, int filter_code);
// Tells the dialog-created observers about a new dialog (DialogObservers.cpp).
void notify_dialog_created(HWND dialog);
// The control WM_INITDIALOG names in wParam: the first tab stop, else the
// first visible, enabled control; 0 for a dialog without one.
HWND dialog_initial_focus(HWND dialog);
// Where the dialog's focus starts: dialog_initial_focus, or the checked
// radio button of its group.
HWND dialog_first_focus(HWND dialog);
// Where Tab (previous: Shift+Tab) from the control containing `from` lands:
// the next tab stop, or the checked radio button of its group; 0 for none.
HWND dialog_next_tab_focus(HWND dialog, HWND from, BOOL previous);
// Records focus as the last focused control of every dialog around it
// (SetFocus calls it; WM_SETFOCUS and activation of a dialog give it back).
void remember_dialog_focus(HWND focus);
// Dialog units to pixels, as MulDiv rounds.
int dialog_units_to_pixels(int units, int base, int divisor);

// The font of a DS_SETFONT template and its base units (DialogFont.cpp).
struct DialogFont {
    HFONT font = 0;
    int cx = 0, cy = 0;
};
DialogFont create_dialog_font(const std::string& face, int point_size);
// The base units of dialogs without DS_SETFONT.
void system_base_units(int* cx, int* cy);
void destroy_dialog_font(HFONT font);

} // namespace win::user

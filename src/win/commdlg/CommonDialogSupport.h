// What the three common dialogs share: the last error, running a template
// built in memory with the record as the dialog's long parameter, and small
// control helpers.
#pragma once

#include "win/commdlg/commdlg.h"
#include "win/kernel/resource/DialogTemplate.h"
#include "win/user/TemplateBuilder.h"
#include "win/user/user.h"

#include <string>
#include <vector>

namespace win::commdlg {

void set_last_error(DWORD error);

// The dialog style of the common dialogs: a modal frame with caption and close box.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME;

// Runs the template modally; the procedure finds state in WM_INITDIALOG's
// lParam. The result is EndDialog's value, -1 when the dialog could not run.
int run_dialog(const user::TemplateBuilder& builder, HWND owner, DLGPROC procedure, LPARAM state);

// The state pointer a procedure stored at WM_INITDIALOG (DWL_USER).
template<typename T>
T* dialog_state(HWND dialog)
{
    return reinterpret_cast<T*>(GetWindowLongPtr(dialog, DWL_USER));
}
void set_dialog_state(HWND dialog, void* state);

// Captions and places a colour or font dialog once its controls are set up:
// as the host asked for the next one, else centred on its owner when that is
// shown, else on the screen.
void place_common_dialog(HWND dialog);

std::string item_text(HWND dialog, int id);
std::string list_text(HWND dialog, int id, int index); // LB_GETTEXT, any length
std::string combo_text(HWND dialog, int id, int index); // CB_GETLBTEXT, any length
LPARAM text_parameter(const char* text);

} // namespace win::commdlg

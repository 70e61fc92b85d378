// DefDlgProc: the window procedure of dialogs. The dialog procedure sees
// every message first; what it leaves (returns FALSE for) is handled here.
//
//   WM_CLOSE           posts WM_COMMAND IDCANCEL (beeps when Cancel is disabled)
//   WM_ACTIVATE        remembers the focus control on deactivation and
//                      gives it back on activation (else the first focus)
//   WM_SETFOCUS        gives the focus back to the last focused control,
//                      selecting an edit's whole text, as Windows does
//   WM_NEXTDLGCTL      moves the focus as Tab does, or to a given control
//   DM_GETDEFID / DM_SETDEFID  the default push button
//   WM_SETFONT / WM_GETFONT    the dialog's font
//   WM_NCDESTROY       deletes the font the dialog created
#include "win/user/DialogManager.h"
#include "win/user/UserInternal.h"

namespace win::user {
namespace {

// Messages whose dialog-procedure result is the answer itself, not DWL_MSGRESULT.
bool returns_directly(UINT message)
{
    switch (message) {
    case WM_INITDIALOG:
    case WM_CTLCOLOR:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
        return true;
    default:
        return false;
    }
}

void restore_focus(HWND dialog)
{
    DialogData* data = dialog_data(dialog);
    if (!data)
        return;
    HWND saved = data->saved_focus;
    if (saved && IsWindow(saved) && is_within(dialog, saved) && saved != dialog) {
        dialog_set_focus(dialog, saved);
        return;
    }
    if (is_within(dialog, GetFocus()) && GetFocus() != dialog)
        return;
    HWND first = dialog_first_focus(dialog);
    if (first)
        dialog_set_focus(dialog, first);
}

LRESULT on_activate(HWND dialog, WPARAM wParam)
{
    DialogData* data = dialog_data(dialog);
    if (!data)
        return 0;
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && focus != dialog && is_within(dialog, focus))
            data->saved_focus = focus;
        return 0;
    }
    restore_focus(dialog);
    return 0;
}

LRESULT on_close(HWND dialog)
{
    HWND cancel = GetDlgItem(dialog, IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) {
        MessageBeep(0);
        return 0;
    }
    PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(cancel, BN_CLICKED));
    return 0;
}

LRESULT on_next_control(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    HWND target = 0;
    if (LOWORD(static_cast<DWORD>(lParam)))
        target = static_cast<HWND>(wParam);
    else
        target = dialog_next_tab_focus(dialog, GetFocus(), wParam != 0);
    if (target && is_within(dialog, target))
        dialog_set_focus(dialog, target);
    return 0;
}

void show_as_default(HWND button, bool is_default)
{
    if (!button)
        return;
    LRESULT code = SendMessage(button, WM_GETDLGCODE, 0, 0);
    if (is_default && (code & DLGC_UNDEFPUSHBUTTON))
        SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>(BS_DEFPUSHBUTTON), TRUE);
    else if (!is_default && (code & DLGC_DEFPUSHBUTTON))
        SendMessage(button, BM_SETSTYLE, static_cast<WPARAM>(BS_PUSHBUTTON), TRUE);
}

LRESULT on_set_default(HWND dialog, WPARAM id)
{
    DialogData* data = dialog_data(dialog);
    if (!data)
        return FALSE;
    WORD previous = data->default_id;
    data->default_id = static_cast<WORD>(id);
    if (previous && previous != id)
        show_as_default(GetDlgItem(dialog, previous), false);
    if (id)
        show_as_default(GetDlgItem(dialog, id), true);
    return TRUE;
}

LRESULT default_dialog_message(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogData* data = dialog_data(dialog);
    switch (message) {
    case WM_INITDIALOG: return 0;
    case WM_CLOSE: return on_close(dialog);
    case WM_ACTIVATE: return on_activate(dialog, wParam);
    case WM_SETFOCUS: restore_focus(dialog); return 0;
    case WM_NEXTDLGCTL: return on_next_control(dialog, wParam, lParam);
    case DM_GETDEFID:
        return data && data->default_id ? MAKELONG(data->default_id, DC_HASDEFID) : 0;
    case DM_SETDEFID: return on_set_default(dialog, wParam);
    case WM_SETFONT:
        if (data)
            data->font = static_cast<HFONT>(wParam);
        return 0;
    case WM_GETFONT: return data ? data->font : 0;
    case WM_NCDESTROY:
        if (data && data->owns_font) {
            destroy_dialog_font(data->font);
            data->owns_font = false;
            data->font = 0;
        }
        return DefWindowProc(dialog, message, wParam, lParam);
    default: return DefWindowProc(dialog, message, wParam, lParam);
    }
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogData* data = dialog_data(dialog);
    if (!data)
        return DefWindowProc(dialog, message, wParam, lParam);
    DLGPROC proc = data->proc;
    data->msg_result = 0;
    BOOL handled = proc ? proc(dialog, message, wParam, lParam) : FALSE;
    data = dialog_data(dialog);
    if (!data)
        return handled;
    if (message == WM_NCDESTROY)
        return default_dialog_message(dialog, message, wParam, lParam);
    if (handled)
        return returns_directly(message) ? handled : data->msg_result;
    return default_dialog_message(dialog, message, wParam, lParam);
}

} // namespace win

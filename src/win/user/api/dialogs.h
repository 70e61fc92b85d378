// The dialog manager: dialog styles, messages and command ids, modal and
// modeless dialogs, the dialog keyboard interface and the dialog items.
#pragma once

#include "win/user/api/windowing.h"

namespace win {

// ---- Dialogs ---------------------------------------------------------------------
constexpr DWORD DS_ABSALIGN = 0x01L;
constexpr DWORD DS_SYSMODAL = 0x02L;
constexpr DWORD DS_LOCALEDIT = 0x20L;
constexpr DWORD DS_SETFONT = 0x0040L;
constexpr DWORD DS_MODALFRAME = 0x80L;
constexpr DWORD DS_NOIDLEMSG = 0x100L;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B; // high word of DM_GETDEFID's result

// WM_GETDLGCODE results
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Extra bytes of the dialog class; DWL_ offsets into them.
constexpr int DLGWINDOWEXTRA = 30;
constexpr int16_t DWL_MSGRESULT = 0; // LONG: what DefDlgProc returns when the dialog procedure returned TRUE
constexpr int16_t DWL_DLGPROC = 4;   // the dialog procedure (Get/SetWindowLong give the full pointer)
constexpr int16_t DWL_USER = 8;      // free for the dialog procedure (room for a pointer)

// Dialog command ids
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ---- Dialogs ------------------------------------------------------------------------------
// DialogBoxParam loads the DIALOG resource of instance by name (or
// MAKEINTRESOURCE number), creates the dialog and its controls, sends
// WM_INITDIALOG (wParam = the first tab stop, lParam = param), disables the
// owner and runs the modal loop until EndDialog. Result: EndDialog's value;
// -1 when the template does not exist or cannot be read, when a control's
// class is not registered, or when the loop would wait forever (headless
// without idle handler; see user_last_error()); -1 as well when the dialog
// is destroyed without EndDialog (for instance with its owner).
int DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param);
int DialogBox(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc);
// The same from a binary template in memory (the DIALOG resource layout).
int DialogBoxIndirectParam(HINSTANCE instance, const void* dialog_template, size_t size, HWND owner,
                           DLGPROC proc, LPARAM param);
// Modeless: the dialog, or 0. IsDialogMessage in the host's loop gives it its keyboard interface.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialog_template, size_t size, HWND owner,
                               DLGPROC proc, LPARAM param);
// Ends a modal dialog (its loop returns result); hides a modeless one.
BOOL EndDialog(HWND dialog, int result);
// The window procedure of the dialog class ("#32770"): calls the dialog
// procedure first; when it returns FALSE handles the message itself.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog keyboard interface for msg (Tab, arrows, Enter, Escape,
// mnemonics, as WM_GETDLGCODE allows). TRUE when msg was for dialog or one of
// its descendants, and so has been handled (dispatched if nothing else).
BOOL IsDialogMessage(HWND dialog, MSG* msg);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
// translated (may be null) is FALSE when the text is not a number in range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id);
// The next (or previous) visible, enabled WS_TABSTOP control after control,
// wrapping; control 0 starts before the first. control itself when it is the only one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of control's WS_GROUP group, wrapping.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to pixels with the dialog's font (x * cx / 4, y * cy / 8, rounded).
// (GetDialogBaseUnits, the system font's base units, comes with GDI.)
BOOL MapDialogRect(HWND dialog, RECT* rect);

} // namespace win

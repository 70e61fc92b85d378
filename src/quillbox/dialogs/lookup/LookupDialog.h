// The parts of the table lookup dialog (TABLELOOKUPLISTDLG), one concern
// per file: the column layout, the host's commands 991 to 995, and the
// user's actions on the controls. All of them work on the open lookup
// dialog and its module-wide state (LookupState.h).
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

// Tab stops and heading windows for the current key field (on opening and
// after every change of the key field).
void lay_out_columns(win::HWND dialog);

// Commands 991 to 995 from the host; false for any other id. result is what
// the dialog procedure returns.
bool run_host_command(win::HWND dialog, win::WPARAM id, win::BOOL& result);

// A line the host sent, with spaces and tabs taken off both ends of every
// tab-separated field (empty fields keep their place).
TextString normalise_line(const char* line);

// The record number and "RecordNo" follow a move the dialog made itself,
// and command 995 shows it.
void move_record_number(win::HWND dialog, int32_t delta);

// The user's actions: OK, Cancel, WM_COMMAND from the other controls and
// WM_VSCROLL.
win::BOOL lookup_ok(win::HWND dialog);
win::BOOL lookup_cancel(win::HWND dialog);
win::BOOL on_control_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam);
void on_vertical_scroll(win::HWND dialog, win::WPARAM code, win::LPARAM lparam);

} // namespace quillbox

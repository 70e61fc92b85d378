// The dialog procedure of the four file browser templates, and its OK step.
#pragma once

#include "win/windows.h"

namespace quillbox {

win::BOOL browser_dialog_procedure(win::HWND dialog, win::UINT message, win::WPARAM wparam, win::LPARAM lparam);

// Run by OK: true when the File Name box names an existing file and the
// dialog may close; otherwise it has listed, filtered or complained.
bool AcceptInput(win::HWND dialog);

// Changes into the directory selected in the directory list, when it differs
// from the current one; true when it did.
bool enter_selected_directory(win::HWND dialog);

} // namespace quillbox

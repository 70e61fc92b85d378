// Sample content for the library's dialog templates: what the gallery and
// the renderer's tests put into each control so that every dialog shows
// texts, items and states of every kind.
#pragma once

#include "win/windows.h"

#include <string>
#include <vector>

namespace gallery {

// The template names of a resource script, in the order they appear
// ('dialog "NAME"' lines); empty when the file cannot be read.
std::vector<std::string> template_names(const std::string& script_path);

// A dialog procedure that accepts WM_INITDIALOG and nothing else.
win::BOOL sample_dialog_proc(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

// Fills every control of dialog: texts for empty statics and edits (a
// password edit gets "secret"), items for lists and combo boxes (the first
// selected, some marked in multiple-selection lists), checks for every
// other check box and the first radio button of each group, a position for
// scroll bars, and a caption when the dialog has none.
void fill_with_samples(win::HWND dialog);

} // namespace gallery

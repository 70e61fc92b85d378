// The browser's file list: filling it (files of the current directory, or
// the folder entries in folder mode), selecting the caller's initial
// selection once per opening, and joining a multiple selection.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

namespace quillbox {

// Empties the file list and fills it with what matches the comma-separated
// patterns.
void FillFileList(win::HWND dialog, const TextString& patterns);

// Selects the entries of the initial selection found in the file list (all of
// them in the multiple-selection variants, else the first), once per opening.
void PreselectFiles(win::HWND dialog);

// The selected entries (at most 300), each prefixed with base unless it holds
// a ":", joined with "\n".
TextString JoinSelection(win::HWND dialog, const TextString& base);

// The text of a list box item, however long.
TextString list_item_text(win::HWND dialog, int16_t id, int index);

} // namespace quillbox

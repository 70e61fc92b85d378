// How the file browser takes a path: split into drive, directory part and
// file part (SplitPath), and listed (ApplyPath), which makes the listed
// directory the process's current drive and directory and refreshes every
// list of the dialog.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

namespace quillbox {

struct SplitResult {
    TextString drive;          // the drive letter alone ("C"), or empty
    TextString directory_part; // what the directory listing gets
    TextString file_part;      // a file name or pattern list, or empty
};

// Resolves a leading alias, then splits. False (and nothing set) when the
// alias is not in the table.
bool SplitPath(const TextString& text, SplitResult& split);

// Lists the directory that text names in the browser dialog; true when the
// text was taken. A text naming one existing file is taken without listing.
bool ApplyPath(win::HWND dialog, const TextString& text);

// Whether a DOS path (wildcards allowed) matches an existing ordinary file.
bool names_existing_file(const TextString& path);
bool has_wildcards(const TextString& text);

// drive + "\" + directory + "\" of the browser's state.
TextString browser_base_path();
// Each pair of consecutive backslashes becomes one, left to right.
void collapse_double_backslashes(TextString& text);
// The final name component of a path ("[^\\:]+$"), its position in m; false when there is none.
bool final_name_component(const TextString& path, TextString& name, int16_t& m);

} // namespace quillbox

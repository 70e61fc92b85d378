// The file browser's module-wide objects: the alias table and the folder
// setting, the state of the browser dialog that carries over between calls,
// its filter table and result texts, and the help file name.
//
// One object for the whole module, built at module start (initialiser
// "file browser") and destroyed at module end, when the folder setting is
// written back to the profile. One browser dialog can run at a time.
#pragma once

#include "quillbox/browser/PairTable.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

constexpr int16_t kAliasCapacity = 75;
constexpr int16_t kFilterCapacity = 25;

// The folder setting: in folder mode the file list shows a directory's
// "pdoxwork.ini" [Folder] entries instead of its files.
struct FolderSetting {
    int16_t use_folders = 0;  // set by QBUSEFOLDERS; non-zero: saved at module end
    int16_t folder_value = 0; // non-zero: folder mode; profile "Scrivo" "Folder"
    bool first_call = true;   // the profile is read at most once
};

struct BrowserState {
    BrowserState();

    TextString help_file_name; // F1 opens this help file; empty: no help

    // Alias configuration.
    PairTable alias_table;              // names "WORK:", case-insensitive, sorted
    int16_t resolved_alias_index = -1;  // slot used by the last ResolveAlias, -1: none
    FolderSetting folders;

    // What the dialog shows and keeps between calls.
    TextString drive;          // "C:"; case-insensitive; empty until a drive was listed
    TextString directory;      // without drive and leading backslash; case-insensitive
    TextString pattern;        // the file name or pattern list last shown
    TextString title;          // the caption
    int16_t filter_index = 0;  // slot of the filter table, -1 for none
    int16_t alias_index = -1;  // slot of the alias table selected in the alias list
    win::HWND dialog = 0;

    PairTable filter_table;    // name shown, pattern list; rebuilt at every call
    TextString result;         // the chosen path(s), lower-cased; also QBGETOPENFILENAME_GETPATH
    TextString alias_result;   // the alias chosen at the last OK
    TextString start_path;     // remembered as the fallback for the next call
    TextString initial_selection;
    bool multiple_selection = false;
    bool alias_aware = true;
    bool preselection_pending = false;

    win::HHOOK help_hook = 0;  // installed only while the dialog runs
    win::HWND hook_target = 0; // the dialog the hook posts its help command to
};

extern ModuleObject<BrowserState> g_browser;

} // namespace quillbox

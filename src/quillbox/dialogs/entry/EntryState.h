// The module-wide state of the value entry dialogs (GETSTRING, GETPASSWORD,
// GETINT, GETNUMBER, GETLINES and their one dialog procedure).
//
// One object for the whole module, built at module start: the texts keep
// their last contents between calls, the accepted integer and number keep the
// last values that passed their check for the life of the module. The entry
// dialog and the keyboard hook are set only while a dialog runs; the dialogs
// are modal and never nest, so one copy of each is enough.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/Pattern.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {

enum class EntryKind : int16_t { String, Integer, Password, Number, Lines };

// Edit control 102 of all four entry templates.
constexpr int16_t kEntryEdit = 102;

struct EntryState {
    EntryState();

    TextString title;         // the dialog's caption
    TextString initial_text;  // put into the edit when the dialog opens
    TextString result;        // what the user entered; empty after Cancel
    EntryKind kind = EntryKind::String;
    int16_t cancelled = 0;    // 1 after Cancel, 0 after OK
    int32_t lowest_integer = 0;
    int32_t highest_integer = 0;
    int32_t accepted_integer = 0;   // the last integer that passed the check
    double lowest_number = 0;
    double highest_number = 0;
    double accepted_number = 0;     // the last number that passed the check (kept, not returned)
    win::HWND dialog = 0;           // the open entry dialog, set on WM_INITDIALOG
    win::HHOOK keyboard_hook = 0;   // installed only while GETLINES runs
    int16_t control_key_down = 0;   // kept by the keyboard hook, never reset between dialogs
    Pattern number_pattern;         // "-?[0-9].*": an optional minus sign, a digit, the rest of the line
};

extern ModuleObject<EntryState> g_entry;

} // namespace quillbox

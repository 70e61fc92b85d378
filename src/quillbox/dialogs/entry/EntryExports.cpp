// GETSTRING, GETPASSWORD, GETLINES, GETINT and GETNUMBER: one frame around
// the shared dialog procedure. Each export copies its texts and bounds into
// the module-wide entry state, sets the entry kind, runs its template and
// hands back what the dialog left there.
//
// A dialog that never ends with OK (Cancel, or a template that cannot be
// shown) reports Cancel: the entry starts cancelled and empty, and only an
// accepted OK changes that.
#include "quillbox.h"
#include "quillbox/dialogs/entry/EntryKeyboardHook.h"
#include "quillbox/dialogs/entry/EntryState.h"
#include "quillbox/dialogs/entry/NumberFormat.h"
#include "quillbox/dialogs/entry/SecretText.h"
#include "quillbox/frame/DialogServices.h"

namespace quillbox {
namespace {

// Step 1 of every entry: the caption, the initial text, the kind; the last
// entry (perhaps a password) is wiped before it is replaced.
void begin_entry(const char* title, const TextString& initial_text, EntryKind kind)
{
    EntryState& entry = *g_entry;
    entry.title = title ? title : "";
    wipe_text(entry.initial_text);
    entry.initial_text = initial_text;
    entry.kind = kind;
    wipe_text(entry.result);
    entry.cancelled = 1;
}

// An entry that was typed but never accepted (its check failed, then the
// dialog ended some other way than OK) is not handed back.
void run_entry(const char* template_name, win::HWND parent)
{
    RunDialog(template_name, parent, reinterpret_cast<win::DLGPROC>(GETSTRINGDIALOG));
    g_entry->dialog = 0;
    if (g_entry->cancelled)
        wipe_text(g_entry->result);
}

const char* finish_text_entry(int16_t* cancelled)
{
    if (cancelled)
        *cancelled = g_entry->cancelled;
    return g_entry->result.c_str();
}

const char* text_entry(win::HWND parent, const char* title, const char* initial, EntryKind kind,
                       const char* template_name, int16_t* cancelled)
{
    begin_entry(title, TextString(initial), kind);
    run_entry(template_name, parent);
    // A password given as the initial text is not kept beyond the call.
    if (kind == EntryKind::Password)
        wipe_text(g_entry->initial_text);
    return finish_text_entry(cancelled);
}

// What precedes the number (leading blanks, other characters) is dropped;
// what follows it stays.
void drop_text_before_number()
{
    EntryState& entry = *g_entry;
    PatternMatch match = entry.number_pattern.search(entry.result, 0);
    if (match.position > 0)
        entry.result.remove(0, match.position);
}

} // namespace
} // namespace quillbox

using namespace quillbox;

extern "C" {

const char* GETSTRING(uint16_t parent, const char* title, const char* initial, int16_t* cancelled)
{
    return text_entry(parent, title, initial, EntryKind::String, "GETSTR", cancelled);
}

const char* GETPASSWORD(uint16_t parent, const char* title, const char* initial, int16_t* cancelled)
{
    return text_entry(parent, title, initial, EntryKind::Password, "GETPASSWORD", cancelled);
}

const char* GETLINES(uint16_t parent, const char* title, const char* initial, int16_t wrap, int16_t* cancelled)
{
    begin_entry(title, TextString(initial), EntryKind::Lines);
    {
        EntryKeyboardHook hook;
        run_entry(wrap ? "GETLINESWRAP" : "GETLINES", parent);
    }
    return finish_text_entry(cancelled);
}

int16_t GETINT(uint16_t parent, const char* title, int32_t* value, int32_t lowest, int32_t highest, int16_t use_initial)
{
    begin_entry(title, use_initial && value ? TextString(*value) : TextString(), EntryKind::Integer);
    g_entry->lowest_integer = lowest;
    g_entry->highest_integer = highest;
    run_entry("GETSTR", parent);
    if (value)
        *value = g_entry->accepted_integer;
    return g_entry->cancelled ? 0 : 1;
}

const char* GETNUMBER(uint16_t parent, const char* title, double initial, double lowest, double highest,
                      int16_t use_initial)
{
    begin_entry(title, use_initial ? format_entry_number(initial) : TextString(), EntryKind::Number);
    g_entry->lowest_number = lowest;
    g_entry->highest_number = highest;
    run_entry("GETSTR", parent);
    drop_text_before_number();
    return g_entry->result.c_str();
}

} // extern "C"

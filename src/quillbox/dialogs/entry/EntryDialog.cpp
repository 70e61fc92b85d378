// GETSTRINGDIALOG: the one dialog procedure of the five entry dialogs. It
// behaves by the entry kind that the export set before it opened the dialog:
// integers and numbers are checked at OK, and a failed check keeps the dialog
// open with the entry selected.
#include "quillbox.h"
#include "quillbox/dialogs/entry/EntryChecks.h"
#include "quillbox/dialogs/entry/EntryState.h"
#include "quillbox/dialogs/entry/SecretText.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/MessageDialogs.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int kItemBufferSize = 1024;   // what GetItemText reads: 1023 characters
constexpr int kLinesBufferSize = 32766; // the multi-line entry, terminating NUL included

NumberSeparators profile_separators()
{
    return {settings().thousands_separator, settings().decimal_separator};
}

win::BOOL entry_init_dialog(win::HWND dialog)
{
    EntryState& entry = *g_entry;
    entry.dialog = dialog;
    Subclass3D(dialog);
    win::SetWindowText(dialog, entry.title.c_str());
    win::SetDlgItemText(dialog, kEntryEdit, entry.initial_text.c_str());
    PlaceDialog(dialog);
    return win::TRUE;
}

// The entry as typed; a password or a multi-line text goes through a buffer
// that is wiped afterwards.
TextString read_entry(win::HWND dialog, EntryKind kind)
{
    if (kind == EntryKind::Lines)
        return read_secret_item(dialog, kEntryEdit, kLinesBufferSize);
    if (kind == EntryKind::Password)
        return read_secret_item(dialog, kEntryEdit, kItemBufferSize);
    return GetItemText(dialog, kEntryEdit);
}

void report_failed_check(win::HWND dialog, EntryCheck check, const TextString& message)
{
    ShowAttention(dialog, entry_check_caption(check), message.c_str());
}

bool entry_passes_check(win::HWND dialog)
{
    EntryState& entry = *g_entry;
    if (entry.kind == EntryKind::Integer) {
        EntryCheck check = check_integer_entry(entry.result, entry.number_pattern, profile_separators(),
                                               entry.lowest_integer, entry.highest_integer, entry.accepted_integer);
        if (check != EntryCheck::Accepted)
            report_failed_check(dialog, check, integer_range_message(entry.lowest_integer, entry.highest_integer));
        return check == EntryCheck::Accepted;
    }
    if (entry.kind == EntryKind::Number) {
        EntryCheck check = check_number_entry(entry.result, entry.number_pattern, profile_separators(),
                                              entry.lowest_number, entry.highest_number, entry.accepted_number);
        if (check != EntryCheck::Accepted)
            report_failed_check(dialog, check, number_range_message(entry.lowest_number, entry.highest_number));
        return check == EntryCheck::Accepted;
    }
    return true;
}

win::BOOL entry_ok(win::HWND dialog)
{
    EntryState& entry = *g_entry;
    wipe_text(entry.result);
    entry.result = read_entry(dialog, entry.kind);
    if (!entry_passes_check(dialog)) {
        win::SetFocus(win::GetDlgItem(dialog, kEntryEdit));
        win::SendDlgItemMessage(dialog, kEntryEdit, win::EM_SETSEL, 0, win::MAKELONG(0, 0xFFFF));
        return win::TRUE;
    }
    entry.cancelled = 0;
    win::EndDialog(dialog, 1);
    return win::TRUE;
}

win::BOOL entry_cancel(win::HWND dialog)
{
    EntryState& entry = *g_entry;
    entry.cancelled = 1;
    wipe_text(entry.result);
    win::EndDialog(dialog, 0);
    return win::TRUE;
}

constexpr DialogHandlers kEntryDialog = {.init = entry_init_dialog, .ok = entry_ok, .cancel = entry_cancel};

} // namespace
} // namespace quillbox

extern "C" int16_t GETSTRINGDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kEntryDialog, dialog, message, wparam, lparam);
}

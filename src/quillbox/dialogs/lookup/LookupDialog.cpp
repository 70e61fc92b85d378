// TABLELOOKUPLISTDLG: the table lookup's dialog procedure. WM_INITDIALOG
// shows the user buttons, fills the search-and-sort list, lays out the
// columns, measures the page and asks the host for the first page; the
// commands of the host and the user's actions are handled in
// HostCommands.cpp and LookupControls.cpp.
#include "quillbox/dialogs/lookup/LookupDialog.h"

#include "quillbox.h"
#include "quillbox/dialogs/lookup/LookupRequests.h"
#include "quillbox/dialogs/lookup/LookupState.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "win/windows.h"

namespace quillbox {
namespace {

const char* const kUserButtonVariables[] = {"TableLookupUserButton1", "TableLookupUserButton2",
                                             "TableLookupUserButton3", "TableLookupUserButton4"};

void show_user_buttons(win::HWND dialog)
{
    for (int n = 0; n < 4; ++n) {
        const char* text = QBGETSTRINGVAR(kUserButtonVariables[n]);
        win::HWND button = win::GetDlgItem(dialog, kFirstUserButton + n);
        if (!*text || !button)
            continue;
        win::SetWindowText(button, text);
        win::ShowWindow(button, win::SW_SHOW);
    }
}

void fill_key_fields(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    const ColumnTable& columns = *lookup.columns;
    for (int16_t i = 0; i < columns.count(); ++i)
        if (!columns.column(i).search_mark.empty())
            win::SendDlgItemMessage(dialog, kKeyFieldCombo, win::CB_ADDSTRING, 0,
                                    reinterpret_cast<win::LPARAM>(columns.column(i).label.c_str()));
    lookup.key_label = columns.column(columns.key_column(lookup.key_field)).label;
    win::SendDlgItemMessage(dialog, kKeyFieldCombo, win::CB_SELECTSTRING, static_cast<win::WPARAM>(-1),
                            reinterpret_cast<win::LPARAM>(lookup.key_label.c_str()));
}

// The lines that fit into the list box with the list font.
void measure_page(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    win::RECT list {};
    win::GetWindowRect(win::GetDlgItem(dialog, kPageList), &list);
    const auto item_height = static_cast<int16_t>(win::SendDlgItemMessage(dialog, kPageList, win::LB_GETITEMHEIGHT, 0, 0));
    if (item_height > 0)
        lookup.page_lines = static_cast<int16_t>((list.bottom - list.top) / item_height);
    QBSETINTVAR("SizeListBox", lookup.page_lines);
}

win::BOOL lookup_init_dialog(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    Subclass3D(dialog);
    PlaceDialog(dialog);
    lookup.dialog = dialog;
    show_user_buttons(dialog);
    lookup.last_search_text.clear();
    win::SetWindowText(dialog, lookup.title.c_str());
    fill_key_fields(dialog);
    lay_out_columns(dialog);
    measure_page(dialog);
    QBSETSTRINGVAR("LookupVal", GetItemText(dialog, kSearchBox).c_str());
    QBSETSTRINGVAR("LookupKey", GetItemText(dialog, kKeyFieldCombo).c_str());
    post_request("FindFirst");
    lookup.scroll_bar = win::GetDlgItem(dialog, kScrollBar);
    QBSETLONGVAR("NumRecords", 0);
    QBSETLONGVAR("RecordNo", 0);
    lookup.record_count = 0;
    lookup.record_number = 0;
    win::SetScrollRange(lookup.scroll_bar, win::SB_CTL, 1, 1000, 0);
    return 1;
}

// The host's commands come first: their ids are no control's.
win::BOOL lookup_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    win::BOOL result = 0;
    if (run_host_command(dialog, id, result))
        return result;
    return on_control_command(dialog, id, lparam);
}

win::BOOL lookup_message(win::HWND dialog, win::UINT message, win::WPARAM wparam, win::LPARAM lparam)
{
    if (message == win::WM_VSCROLL)
        on_vertical_scroll(dialog, wparam, lparam);
    return 0;
}

constexpr DialogHandlers kLookupDialog = {.init = lookup_init_dialog,
                                          .ok = lookup_ok,
                                          .cancel = lookup_cancel,
                                          .command = lookup_command,
                                          .message = lookup_message};

} // namespace
} // namespace quillbox

extern "C" int16_t TABLELOOKUPLISTDLG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kLookupDialog, dialog, message, wparam, lparam);
}

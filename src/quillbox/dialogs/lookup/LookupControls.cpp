// What the user's actions on the lookup dialog's controls do, and which
// request each one makes of the host:
//
//   control / input                     | effect
//   101 search box, EN_CHANGE           | text grown (or "AlwaysSearch" set) and not only full stops:
//                                       |   "FindFirst" with "LookupKey", "LookupVal" (posted)
//   102 key field, CBN_SELCHANGE        | another label: the list is opened, so the change is taken on closing
//   102 key field, CBN_CLOSEUP          | another label: new key field, layout, search box emptied, "FindFirst"
//   105 page, LBN_SELCHANGE             | record number moves by the lines moved; 995; focus to the search box
//   105 page, LBN_DBLCLK                | as OK
//   1 OK                                | the selected line ends the dialog; none selected: nothing
//   2 Cancel                            | ends the dialog, result -1
//   111 / 112 Find Prev / Next          | "FindPrevMatch" / "FindNextMatch" (posted)
//   114 record view                     | "ViewCurrent" (sent), then "CurrentFields" in the record view
//   115 to 118 user buttons             | "UserButton1".."UserButton4" (sent, dialog disabled meanwhile);
//                                       |   "CurrentPage" (posted) when the host set "UserRedraw"
//   103 scroll bar                      | line up/down "PriorRecord"/"NextRecord", page up/down
//                                       |   "PriorPage"/"NextPage", thumb released "SetNewTop"
#include "quillbox/dialogs/lookup/LookupDialog.h"

#include "quillbox.h"
#include "quillbox/dialogs/lookup/LookupRequests.h"
#include "quillbox/dialogs/lookup/LookupState.h"
#include "quillbox/dialogs/select/TwoColumnList.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

#include <cstdint>

namespace quillbox {
namespace {

constexpr int32_t kScrollRange = 1000;
const char* const kUserButtonOperations[] = {"UserButton1", "UserButton2", "UserButton3", "UserButton4"};

void focus_search_box(win::HWND dialog)
{
    win::SetFocus(win::GetDlgItem(dialog, kSearchBox));
}

void on_search_change(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    const TextString text = GetItemText(dialog, kSearchBox);
    TextString value = text;
    int16_t length = value.length();
    while (length > 0 && value[static_cast<int16_t>(length - 1)] == '.')
        --length;
    value.set_length(length);
    // Typing searches; deleting does not, unless the host asks for it.
    if (!value.empty() && (text.length() > lookup.last_search_text.length() || *QBGETSTRINGVAR("AlwaysSearch"))) {
        QBSETSTRINGVAR("LookupKey", GetItemText(dialog, kKeyFieldCombo).c_str());
        QBSETSTRINGVAR("LookupVal", value.c_str());
        post_request("FindFirst");
    }
    lookup.last_search_text = text;
}

void change_key_field(win::HWND dialog, const TextString& label)
{
    LookupState& lookup = *g_lookup;
    lookup.key_label = label;
    const int16_t column = lookup.columns->find_label(label);
    lookup.key_field = lookup.columns->column(column >= 0 ? column : 1).field_name;
    lay_out_columns(dialog);
    win::SetDlgItemText(dialog, kSearchBox, "");
    QBSETSTRINGVAR("LookupVal", "");
    QBSETSTRINGVAR("LookupKey", lookup.key_label.c_str());
    post_request("FindFirst");
}

void on_key_field(win::HWND dialog, win::WORD notification)
{
    const TextString text = GetItemText(dialog, kKeyFieldCombo);
    if (text == g_lookup->key_label)
        return;
    if (notification == win::CBN_SELCHANGE)
        win::SendDlgItemMessage(dialog, kKeyFieldCombo, win::CB_SHOWDROPDOWN, 1, 0);
    else if (notification == win::CBN_CLOSEUP)
        change_key_field(dialog, text);
}

void on_page_list(win::HWND dialog, win::WORD notification)
{
    LookupState& lookup = *g_lookup;
    if (notification == win::LBN_DBLCLK) {
        win::SendMessage(dialog, win::WM_COMMAND, win::IDOK, 0);
        return;
    }
    if (notification != win::LBN_SELCHANGE)
        return;
    const auto line = static_cast<int16_t>(win::SendDlgItemMessage(dialog, kPageList, win::LB_GETCURSEL, 0, 0));
    if (line == -1)
        return;
    const int32_t delta = line - lookup.selected_line;
    lookup.selected_line = line;
    move_record_number(dialog, delta);
    focus_search_box(dialog);
}

void show_record_view(win::HWND dialog)
{
    send_request("ViewCurrent");
    set_view_record_fields(1);
    settings().wide_list = 1;
    GETTWOCOLUMNLIST(dialog, "Current Record", QBGETSTRINGVAR("CurrentFields"), "", "Field Name\tField Value");
    focus_search_box(dialog);
}

void run_user_button(win::HWND dialog, int index)
{
    win::EnableWindow(dialog, 0);
    send_request(kUserButtonOperations[index]);
    win::EnableWindow(dialog, 1);
    win::SetFocus(dialog);
    if (*QBGETSTRINGVAR("UserRedraw"))
        post_request("CurrentPage");
    QBSETSTRINGVAR("UserRedraw", "");
}

// The record the thumb stands for, 1 at the least. The product is taken in
// 64 bits: in 32 it overflows from about two million records on.
int32_t thumb_record(win::WORD position)
{
    const int64_t record = static_cast<int64_t>(g_lookup->record_count) * position / kScrollRange;
    return record > 0 ? static_cast<int32_t>(record) : 1;
}

} // namespace

win::BOOL lookup_ok(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    lookup.selected_line = static_cast<int16_t>(win::SendDlgItemMessage(dialog, kPageList, win::LB_GETCURSEL, 0, 0));
    if (lookup.selected_line != -1)
        win::EndDialog(dialog, 1);
    return 1;
}

win::BOOL lookup_cancel(win::HWND dialog)
{
    win::EndDialog(dialog, 0);
    g_lookup->selected_line = -1;
    return 1;
}

win::BOOL on_control_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    const win::WORD notification = win::HIWORD(static_cast<win::DWORD>(lparam));
    switch (id) {
    case kSearchBox:
        if (notification == win::EN_CHANGE)
            on_search_change(dialog);
        return 0;
    case kKeyFieldCombo: on_key_field(dialog, notification); return 0;
    case kPageList: on_page_list(dialog, notification); return 0;
    case kFindPrevButton: post_request("FindPrevMatch"); return 0;
    case kFindNextButton: post_request("FindNextMatch"); return 0;
    case kRecordViewButton: show_record_view(dialog); return 0;
    case kFirstUserButton:
    case kFirstUserButton + 1:
    case kFirstUserButton + 2:
    case kFirstUserButton + 3: run_user_button(dialog, static_cast<int>(id - kFirstUserButton)); return 0;
    default: return 0;
    }
}

void on_vertical_scroll(win::HWND dialog, win::WPARAM code, win::LPARAM lparam)
{
    LookupState& lookup = *g_lookup;
    const auto packed = static_cast<win::DWORD>(lparam);
    if (win::HIWORD(packed) != lookup.scroll_bar)
        return;
    switch (code) {
    case win::SB_LINEUP: post_request("PriorRecord"); break;
    case win::SB_LINEDOWN:
        lookup.moved_down_by_key = 0;
        post_request("NextRecord");
        break;
    case win::SB_PAGEUP: post_request("PriorPage"); break;
    case win::SB_PAGEDOWN: post_request("NextPage"); break;
    case win::SB_THUMBPOSITION: {
        // The counter shows the record at once; the host's page follows.
        const int32_t record = thumb_record(win::LOWORD(packed));
        QBSETLONGVAR("TopRecord", record);
        move_record_number(dialog, record - lookup.record_number);
        post_request("SetNewTop");
        break;
    }
    default: break;
    }
}

} // namespace quillbox

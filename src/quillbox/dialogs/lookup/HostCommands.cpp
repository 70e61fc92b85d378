// The commands the host sends the lookup dialog (WM_COMMAND, long
// parameter unused):
//
//   991 new page         "Line" (normalised) fills the list; line 0 selected; focus to the search box
//   992 message          "Title" and "Line" shown as an attention message
//   993 line at the top  the last page line goes, "Line" comes in at 0; line 0 selected
//   994 line at bottom   line 0 goes, "Line" is appended; the last line selected after the
//                        Down key, line 0 after the scroll bar's line down
//   995 position         "NumRecords" and "RecordNo" read; scroll thumb and counter set
//
// Selecting through LB_SETCURSEL does not notify, so these never change
// "RecordNo".
#include "quillbox/dialogs/lookup/LookupDialog.h"

#include "quillbox.h"
#include "quillbox/dialogs/lookup/FieldWalk.h"
#include "quillbox/dialogs/lookup/LookupState.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/MessageDialogs.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

#include <algorithm>
#include <cstdint>

namespace quillbox {
namespace {

constexpr win::WPARAM kNewPage = 991;
constexpr win::WPARAM kMessage = 992;
constexpr win::WPARAM kLineAtTop = 993;
constexpr win::WPARAM kLineAtBottom = 994;
constexpr win::WPARAM kPosition = 995;
constexpr int32_t kScrollRange = 1000;

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

void trim_blanks(TextString& field)
{
    int16_t end = field.length();
    while (end > 0 && is_blank(field[static_cast<int16_t>(end - 1)]))
        --end;
    int16_t start = 0;
    while (start < end && is_blank(field[start]))
        ++start;
    TextString kept;
    kept.assign(field.characters(start), static_cast<int16_t>(end - start));
    field = kept;
}

void select_line(win::HWND dialog, int16_t line)
{
    win::SendDlgItemMessage(dialog, kPageList, win::LB_SETCURSEL, static_cast<win::WPARAM>(line), 0);
    g_lookup->selected_line = line;
}

win::LPARAM text_parameter(const TextString& text)
{
    return reinterpret_cast<win::LPARAM>(text.c_str());
}

void new_page(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    win::SendDlgItemMessage(dialog, kPageList, win::LB_RESETCONTENT, 0, 0);
    lookup.page_text = normalise_line(QBGETSTRINGVAR("Line"));
    FillList(dialog, settings().list_sort_type, lookup.page_text, kPageList, win::LB_ADDSTRING, 0,
             GetItemText(dialog, kSearchBox));
    select_line(dialog, 0);
    win::SetFocus(win::GetDlgItem(dialog, kSearchBox));
}

void line_at_top(win::HWND dialog)
{
    const TextString line = normalise_line(QBGETSTRINGVAR("Line"));
    // On a page that is not full there is no such line: nothing goes and
    // the page grows by one.
    win::SendDlgItemMessage(dialog, kPageList, win::LB_DELETESTRING,
                            static_cast<win::WPARAM>(g_lookup->page_lines - 1), 0);
    win::SendDlgItemMessage(dialog, kPageList, win::LB_INSERTSTRING, 0, text_parameter(line));
    select_line(dialog, 0);
}

void line_at_bottom(win::HWND dialog)
{
    const TextString line = normalise_line(QBGETSTRINGVAR("Line"));
    win::SendDlgItemMessage(dialog, kPageList, win::LB_DELETESTRING, 0, 0);
    win::SendDlgItemMessage(dialog, kPageList, win::LB_ADDSTRING, 0, text_parameter(line));
    select_line(dialog, g_lookup->moved_down_by_key == 1 ? static_cast<int16_t>(g_lookup->page_lines - 1) : 0);
}

// The thumb stands for record number / record count of the way down. The
// product is taken in 64 bits: in 32 it overflows from about two million
// records on and the thumb would jump about.
int scroll_position(int32_t record_number, int32_t record_count)
{
    const int64_t position = static_cast<int64_t>(record_number) * kScrollRange / std::max<int32_t>(record_count, 1);
    return static_cast<int>(std::clamp<int64_t>(position, INT16_MIN, INT16_MAX));
}

void position(win::HWND dialog)
{
    LookupState& lookup = *g_lookup;
    lookup.record_count = QBGETLONGVAR("NumRecords");
    lookup.record_number = QBGETLONGVAR("RecordNo");
    win::SetScrollPos(lookup.scroll_bar, win::SB_CTL, scroll_position(lookup.record_number, lookup.record_count), 1);
    TextString counter("Record ");
    counter.output_stream() << lookup.record_number << " of " << lookup.record_count;
    win::SetDlgItemText(dialog, kRecordCounter, counter.c_str());
}

} // namespace

TextString normalise_line(const char* line)
{
    FieldWalk fields(line);
    TextString result;
    TextString field;
    bool first = true;
    while (fields.next(field)) {
        trim_blanks(field);
        if (!first)
            result += '\t';
        result += field;
        first = false;
    }
    return result;
}

void move_record_number(win::HWND dialog, int32_t delta)
{
    LookupState& lookup = *g_lookup;
    lookup.record_number = static_cast<int32_t>(static_cast<uint32_t>(lookup.record_number) + static_cast<uint32_t>(delta));
    QBSETLONGVAR("RecordNo", lookup.record_number);
    win::SendMessage(dialog, win::WM_COMMAND, kPosition, 0);
}

bool run_host_command(win::HWND dialog, win::WPARAM id, win::BOOL& result)
{
    result = 1;
    switch (id) {
    case kNewPage: new_page(dialog); return true;
    case kMessage:
        ShowAttention(dialog, QBGETSTRINGVAR("Title"), QBGETSTRINGVAR("Line"));
        result = 0;
        return true;
    case kLineAtTop: line_at_top(dialog); return true;
    case kLineAtBottom: line_at_bottom(dialog); return true;
    case kPosition: position(dialog); return true;
    default: return false;
    }
}

} // namespace quillbox

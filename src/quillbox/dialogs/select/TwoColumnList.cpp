// GETTWOCOLUMNLIST and its dialog procedure GETTWOCOLUMNLISTDLG: one line
// picked out of list box 105, shown in one column or, when the headings text
// holds a tab, in two columns under headings 200 and 201 with the second
// column at a tab stop.
//
// The title, headings, lines and selection are module-wide and keep the last
// call's contents; the selection carries the line to select on the way in
// and the chosen line (both columns) on the way out, empty after Cancel.
#include "quillbox/dialogs/select/TwoColumnList.h"

#include "quillbox.h"
#include "quillbox/dialogs/select/ListTemplates.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/frame/Settings.h"
#include "quillbox/text/TextString.h"
#include "quillbox/text/TextTokenizer.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int16_t kLinesList = 105;
constexpr int16_t kFirstHeading = 200;
constexpr int16_t kSecondHeading = 201;
// Dialog units; the wide two-column templates put their second heading
// further right.
constexpr int16_t kTabStop = 63;
constexpr int16_t kWideTabStop = 90;

struct TwoColumnState {
    TextString title;
    TextString headings;  // first heading, tab, second heading
    TextString lines;     // one line a row, columns split by a tab
    TextString selection; // in: the line to select; out: the result
    bool one_column = false;
};

constinit ModuleObject<TwoColumnState> g_two_column;
// Plain value, not part of the state object: the table lookup, built
// earlier at module start, may set it at any time.
constinit int16_t g_view_record_fields = 0;

void set_headings(win::HWND dialog, const TextString& headings)
{
    TextTokenizer parts(headings.c_str(), "\t");
    TextString first;
    TextString second;
    parts.next(first);
    parts.next(second);
    win::SendDlgItemMessage(dialog, kFirstHeading, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(first.c_str()));
    win::SendDlgItemMessage(dialog, kSecondHeading, win::WM_SETTEXT, 0, reinterpret_cast<win::LPARAM>(second.c_str()));
}

int16_t tab_stop()
{
    const Settings& current = settings();
    const bool wide_columns = current.wide_list && !g_two_column->one_column && current.list_sort_type != 2;
    return wide_columns ? kWideTabStop : kTabStop;
}

win::BOOL two_column_init_dialog(win::HWND dialog)
{
    TwoColumnState& state = *g_two_column;
    Subclass3D(dialog);
    PlaceDialog(dialog);
    const int16_t stops[1] = {tab_stop()};
    set_headings(dialog, state.headings);
    win::SendDlgItemMessage(dialog, kLinesList, win::LB_SETTABSTOPS, 1, reinterpret_cast<win::LPARAM>(stops));
    win::SetWindowText(dialog, state.title.c_str());
    FillList(dialog, settings().list_sort_type, state.lines, kLinesList, win::LB_ADDSTRING, win::LB_SELECTSTRING,
             state.selection);
    return 1;
}

// A numeric one-column answer comes back as a number C reads: without
// thousands separators and with a point for the decimal separator.
void make_plain_number(TextString& line)
{
    const char thousands[2] = {settings().thousands_separator, 0};
    const char decimal[2] = {settings().decimal_separator, 0};
    // Every thousands separator goes, not just the first: 1,234,567 must
    // not come back as 1234,567.
    int16_t position = 0;
    if (thousands[0])
        line.replace_all(thousands, "", position);
    position = 0;
    if (decimal[0])
        line.replace(decimal, ".", position, 1);
}

win::BOOL two_column_ok(win::HWND dialog)
{
    TwoColumnState& state = *g_two_column;
    if (g_view_record_fields) {
        win::EndDialog(dialog, 1);
        return 1;
    }
    int16_t index = -1;
    TextString line = GetListSelection(dialog, kLinesList, index);
    // Without a chosen line OK does nothing: the dialog stays open.
    if (index < 0)
        return 1;
    if (settings().list_sort_type == 2 && state.one_column)
        make_plain_number(line);
    state.selection = line;
    win::EndDialog(dialog, 1);
    return 1;
}

win::BOOL two_column_cancel(win::HWND dialog)
{
    g_two_column->selection.clear();
    win::EndDialog(dialog, 0);
    return 1;
}

win::BOOL two_column_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    switch (id) {
    case kLinesList:
        // A double click chooses the line as OK would.
        if (win::HIWORD(static_cast<win::DWORD>(lparam)) == win::LBN_DBLCLK)
            win::SendMessage(dialog, win::WM_COMMAND, win::IDOK, 0);
        return 1;
    default: return 0;
    }
}

constexpr DialogHandlers kTwoColumnDialog = {.init = two_column_init_dialog,
                                             .ok = two_column_ok,
                                             .cancel = two_column_cancel,
                                             .command = two_column_command};

} // namespace

void set_view_record_fields(int16_t flag)
{
    g_view_record_fields = flag;
}

int16_t view_record_fields()
{
    return g_view_record_fields;
}

void construct_two_column_list()
{
    g_two_column.construct();
}

void destroy_two_column_list()
{
    g_two_column.destroy();
    g_view_record_fields = 0;
}

} // namespace quillbox

extern "C" {

const char* GETTWOCOLUMNLIST(uint16_t parent, const char* title, const char* lines, const char* initial,
                             const char* headings)
{
    using namespace quillbox;
    TwoColumnState& state = *g_two_column;
    state.title = title ? title : "";
    state.lines = lines ? lines : "";
    state.selection = initial ? initial : "";
    state.headings = headings ? headings : "";
    state.one_column = state.headings.find("\t") < 0;
    const Settings& current = settings();
    RunDialog(column_list_template(g_view_record_fields != 0, state.one_column, current.list_sort_type,
                                   current.wide_list),
              parent, reinterpret_cast<win::DLGPROC>(&GETTWOCOLUMNLISTDLG));
    reset_list_settings();
    g_view_record_fields = 0;
    return state.selection.c_str();
}

int16_t GETTWOCOLUMNLISTDLG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kTwoColumnDialog, dialog, message, wparam, lparam);
}

} // extern "C"

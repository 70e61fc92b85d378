// QBSEARCHFOR and its dialog procedure GETSEARCHINFO: what to look for in a
// table (a value, a field, case-sensitive or not, exact or pattern match).
// The caller searches; the dialog only collects the choices.
//
// The three flags and the chosen field carry over from one call to the next:
// an empty options text shows the last search type, an empty field argument
// preselects the field chosen at the last OK.
#include "quillbox.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/frame/Settings.h"
#include "quillbox/text/TextTokenizer.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int16_t kFieldList = 513;
constexpr int16_t kValueEdit = 514;
constexpr int16_t kCaseSensitiveBox = 516;
constexpr int16_t kExactMatchButton = 517;
constexpr int16_t kPatternMatchButton = 518;

struct SearchState {
    TextString field_list;     // the caller's field names, one a line
    TextString initial_value;
    TextString initial_field;
    TextString chosen_field;   // read at OK; the preselection of a later call without a field
    TextString chosen_value;
    int16_t case_sensitive = 0;
    int16_t exact_match = 0;
    int16_t pattern_match = 0;
    int16_t cancelled = 0;     // 1 after Cancel, 0 after OK
    TextString result;
};

constinit ModuleObject<SearchState> g_search;

void fill_field_list(win::HWND dialog, const SearchState& search)
{
    TextTokenizer fields(search.field_list.c_str(), "\n");
    TextString field;
    while (fields.next(field))
        win::SendDlgItemMessage(dialog, kFieldList, win::CB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(field.c_str()));
    const win::LRESULT found = win::SendDlgItemMessage(dialog, kFieldList, win::CB_SELECTSTRING, 0xFFFF,
                                                       reinterpret_cast<win::LPARAM>(search.initial_field.c_str()));
    if (found == win::CB_ERR)
        win::SendDlgItemMessage(dialog, kFieldList, win::CB_SETCURSEL, 0, 0);
}

win::BOOL search_init_dialog(win::HWND dialog)
{
    SearchState& search = *g_search;
    Subclass3D(dialog);
    SetCheckState(dialog, kCaseSensitiveBox, search.case_sensitive);
    SetCheckState(dialog, kExactMatchButton, search.exact_match);
    SetCheckState(dialog, kPatternMatchButton, search.pattern_match);
    fill_field_list(dialog, search);
    win::SetDlgItemText(dialog, kValueEdit, search.initial_value.c_str());
    CentreDialogOnScreen(dialog);
    return win::TRUE;
}

win::BOOL search_ok(win::HWND dialog)
{
    SearchState& search = *g_search;
    search.case_sensitive = GetCheckState(dialog, kCaseSensitiveBox);
    search.exact_match = GetCheckState(dialog, kExactMatchButton);
    search.pattern_match = GetCheckState(dialog, kPatternMatchButton);
    search.chosen_field = GetItemText(dialog, kFieldList);
    search.chosen_value = GetItemText(dialog, kValueEdit);
    search.cancelled = 0;
    win::EndDialog(dialog, 1);
    return win::TRUE;
}

win::BOOL search_cancel(win::HWND dialog)
{
    win::EndDialog(dialog, 0);
    g_search->cancelled = 1;
    return win::TRUE;
}

constexpr DialogHandlers kSearchDialog = {.init = search_init_dialog, .ok = search_ok, .cancel = search_cancel};

// The options' first character "Y" turns case-sensitive on, the second "Y"
// selects Exact Match, anything else Pattern Match.
void take_options(SearchState& search, const char* options)
{
    if (!options || !options[0])
        return;
    search.case_sensitive = options[0] == 'Y';
    search.exact_match = options[1] == 'Y';
    search.pattern_match = !search.exact_match;
}

char letter(int16_t flag)
{
    return flag ? 'Y' : 'N';
}

void compose_result(SearchState& search)
{
    search.result.clear();
    if (search.cancelled)
        return;
    search.result += letter(search.case_sensitive);
    search.result += letter(search.exact_match);
    search.result += letter(search.pattern_match);
    search.result += '\n';
    search.result += search.chosen_field;
    search.result += '\n';
    search.result += search.chosen_value;
}

} // namespace

void construct_search_dialog()
{
    g_search.construct();
}

void destroy_search_dialog()
{
    g_search.destroy();
}

} // namespace quillbox

using namespace quillbox;

extern "C" {

int16_t GETSEARCHINFO(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return dispatch_dialog_message(kSearchDialog, dialog, message, wparam, lparam);
}

// A dialog that cannot be shown counts as cancelled: the result is empty.
const char* QBSEARCHFOR(uint16_t parent, const char* fields, const char* options, const char* value, const char* field)
{
    SearchState& search = *g_search;
    search.field_list = fields ? fields : "";
    search.initial_value = value ? value : "";
    search.initial_field = field && field[0] ? TextString(field) : search.chosen_field;
    take_options(search, options);
    search.cancelled = 1;
    RunDialog(settings().list_sort_type != 0 ? "SEARCHSORT" : "SEARCH", parent,
              reinterpret_cast<win::DLGPROC>(GETSEARCHINFO));
    compose_result(search);
    return search.result.c_str();
}

} // extern "C"

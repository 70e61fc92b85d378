// AcceptInput: what OK does with the File Name box before the dialog may close.
//
//   File Name text                         | result
//   ---------------------------------------+------------------------------------------
//   (a directory is selected in the list)  | changes into it; stays
//   the pattern shown last                 | stays
//   a path that cannot be listed           | beep (unless it has wildcards); stays
//   a directory                            | lists it; stays
//   a pattern or pattern list              | lists it, picks the filter with exactly
//                                          | that pattern list; stays, text selected
//   an existing file                       | closes
//   anything else                          | stays, text selected
#include "quillbox/browser/AliasTable.h"
#include "quillbox/browser/BrowserControls.h"
#include "quillbox/browser/BrowserDialog.h"
#include "quillbox/browser/BrowserPaths.h"
#include "quillbox/browser/BrowserState.h"
#include "win/windows.h"

namespace quillbox {
namespace {

TextString file_name_text(win::HWND dialog)
{
    char buffer[kFileNameBufferSize] = {};
    win::GetDlgItemText(dialog, kFileNameBox, buffer, sizeof buffer);
    return TextString(buffer);
}

void select_file_name_text(win::HWND dialog)
{
    win::SendDlgItemMessage(dialog, kFileNameBox, win::EM_SETSEL, 0, win::MAKELONG(0, 0xFFFF));
}

// The filter whose pattern list is exactly the typed one becomes the chosen filter.
void choose_filter_for(win::HWND dialog, const TextString& patterns)
{
    BrowserState& browser = *g_browser;
    browser.filter_index = -1;
    for (int16_t i = 0; i < browser.filter_table.count(); ++i) {
        if (browser.filter_table.at(i).value == patterns) {
            browser.filter_index = i;
            break;
        }
    }
    if (browser.filter_index >= 0)
        win::SendDlgItemMessage(dialog, kFileTypeList, win::CB_SELECTSTRING, static_cast<win::WPARAM>(-1),
                                reinterpret_cast<win::LPARAM>(browser.filter_table.at(browser.filter_index).name.c_str()));
    else
        win::SendDlgItemMessage(dialog, kFileTypeList, win::CB_SETCURSEL, static_cast<win::WPARAM>(-1), 0);
}

} // namespace

bool enter_selected_directory(win::HWND dialog)
{
    char selected[kFileNameBufferSize] = {};
    win::DlgDirSelect(dialog, selected, kDirectoryList);
    TextString choice(selected); // compared exactly: the left side's case flag decides
    if (choice.empty() || choice == g_browser->directory)
        return false;
    ApplyPath(dialog, choice);
    return true;
}

bool AcceptInput(win::HWND dialog)
{
    BrowserState& browser = *g_browser;
    if (win::SendDlgItemMessage(dialog, kDirectoryList, win::LB_GETCURSEL, 0, 0) >= 0 && enter_selected_directory(dialog))
        return false;
    TextString text = file_name_text(dialog);
    if (text == browser.pattern)
        return false;
    if (!ApplyPath(dialog, text) && !has_wildcards(text)) {
        win::MessageBeep(0);
        return false;
    }
    TextString resolved = ResolveAlias(text);
    if (has_wildcards(resolved)) {
        choose_filter_for(dialog, resolved);
        select_file_name_text(dialog);
        return false;
    }
    if (names_existing_file(resolved))
        return true;
    select_file_name_text(dialog);
    return false;
}

} // namespace quillbox

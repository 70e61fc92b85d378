#include "quillbox/browser/BrowserFileList.h"

#include "quillbox/browser/BrowserControls.h"
#include "quillbox/browser/BrowserPaths.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/browser/FolderEntries.h"
#include "quillbox/text/TextTokenizer.h"
#include "win/windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillbox {
namespace {

constexpr int kMaxJoinedEntries = 300;

win::LPARAM text_parameter(const char* text) { return reinterpret_cast<win::LPARAM>(text); }

// The directory whose folder file is shown: the selected alias's, else the listed one.
TextString folder_directory()
{
    const BrowserState& browser = *g_browser;
    if (const TextPair* alias = browser.alias_table.find_slot(browser.alias_index))
        return alias->value;
    return browser.drive + "\\" + browser.directory;
}

// The widest entry in pixels, measured with the dialog's font.
int widest_extent(win::HWND dialog, const std::vector<TextString>& entries)
{
    win::HDC dc = win::GetDC(dialog);
    auto font = static_cast<win::HFONT>(win::SendMessage(dialog, win::WM_GETFONT, 0, 0));
    win::HGDIOBJ previous = font ? win::SelectObject(dc, font) : 0;
    int widest = 0;
    for (const TextString& entry : entries)
        widest = std::max(widest, static_cast<int>(win::LOWORD(win::GetTextExtent(dc, entry.c_str(), entry.length()))));
    if (font)
        win::SelectObject(dc, previous);
    win::ReleaseDC(dialog, dc);
    return widest;
}

void fill_from_folder(win::HWND dialog, const TextString& patterns)
{
    TextString directory = folder_directory();
    win::HFILE probe = win::_lopen(folder_file_path(directory).c_str(), win::OF_READ);
    if (probe == win::HFILE_ERROR)
        return;
    win::_lclose(probe);
    std::vector<TextString> entries = ReadFolderEntries(directory, patterns.c_str());
    for (const TextString& entry : entries)
        win::SendDlgItemMessage(dialog, kFileList, win::LB_ADDSTRING, 0, text_parameter(entry.c_str()));
    win::SendDlgItemMessage(dialog, kFileList, win::LB_SETHORIZONTALEXTENT,
                            static_cast<win::WPARAM>(widest_extent(dialog, entries)), 0);
}

void fill_from_directory(win::HWND dialog, const TextString& patterns)
{
    TextTokenizer tokens(patterns.c_str(), ",");
    TextString pattern;
    while (tokens.next(pattern))
        win::SendDlgItemMessage(dialog, kFileList, win::LB_DIR, 0, text_parameter(pattern.c_str()));
    win::SendDlgItemMessage(dialog, kFileList, win::LB_SETHORIZONTALEXTENT, 0, 0);
}

} // namespace

void FillFileList(win::HWND dialog, const TextString& patterns)
{
    win::SendDlgItemMessage(dialog, kFileList, win::LB_RESETCONTENT, 0, 0);
    if (g_browser->folders.folder_value != 0)
        fill_from_folder(dialog, patterns);
    else
        fill_from_directory(dialog, patterns);
}

TextString list_item_text(win::HWND dialog, int16_t id, int index)
{
    auto length = win::SendDlgItemMessage(dialog, id, win::LB_GETTEXTLEN, static_cast<win::WPARAM>(index), 0);
    if (length < 0)
        return TextString();
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    win::SendDlgItemMessage(dialog, id, win::LB_GETTEXT, static_cast<win::WPARAM>(index), text_parameter(buffer.data()));
    return TextString(buffer.c_str());
}

void PreselectFiles(win::HWND dialog)
{
    BrowserState& browser = *g_browser;
    browser.preselection_pending = false;
    TextString prefix = browser_base_path();
    collapse_double_backslashes(prefix);
    prefix.set_case_sensitive(false);
    bool folder_mode = browser.folders.folder_value != 0;

    TextTokenizer items(browser.initial_selection.c_str(), "\n");
    TextString item, name, last_name;
    int counted = 0;
    while (items.next(item)) {
        int16_t m = 0;
        if (!final_name_component(item, name, m))
            continue;
        ++counted;
        last_name = name;
        TextString key = name;
        if (folder_mode) {
            TextString before;
            before.assign(item.c_str(), m);
            if (prefix.compare(before) != 0)
                key = item;
        }
        auto found = win::SendDlgItemMessage(dialog, kFileList, win::LB_FINDSTRING, static_cast<win::WPARAM>(-1),
                                             text_parameter(key.c_str()));
        if (found < 0)
            continue;
        if (browser.multiple_selection) {
            win::SendDlgItemMessage(dialog, kFileList, win::LB_SETSEL, win::TRUE, found);
        } else {
            win::SendDlgItemMessage(dialog, kFileList, win::LB_SETCURSEL, static_cast<win::WPARAM>(found), 0);
            break;
        }
    }
    if (counted > 0)
        win::SetDlgItemText(dialog, kFileNameBox, last_name.c_str());
}

TextString JoinSelection(win::HWND dialog, const TextString& base)
{
    std::vector<int16_t> selected(kMaxJoinedEntries);
    auto count = win::SendDlgItemMessage(dialog, kFileList, win::LB_GETSELITEMS, kMaxJoinedEntries,
                                         reinterpret_cast<win::LPARAM>(selected.data()));
    TextString joined;
    for (int i = 0; i < count && i < kMaxJoinedEntries; ++i) {
        TextString entry = list_item_text(dialog, kFileList, selected[static_cast<size_t>(i)]);
        if (i > 0)
            joined.append('\n');
        if (entry.find(":") < 0)
            joined.append(base);
        joined.append(entry);
    }
    return joined;
}

} // namespace quillbox

// SplitPath and ApplyPath of the file browser.
#include "quillbox/browser/BrowserPaths.h"

#include "quillbox/browser/AliasTable.h"
#include "quillbox/browser/BrowserControls.h"
#include "quillbox/browser/BrowserFileList.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/text/pattern/Pattern.h"
#include "win/windows.h"

#include <cctype>
#include <cstring>

namespace quillbox {
namespace {

const Pattern& final_name_pattern()
{
    static const Pattern pattern("[^\\\\:]+$");
    return pattern;
}

// The process's current directory on the current drive, without drive and
// leading backslash.
TextString current_directory()
{
    char buffer[260];
    if (!win::_getdcwd(0, buffer, sizeof buffer))
        return TextString();
    const char* rest = buffer;
    if (rest[0] && rest[1] == ':')
        rest += 2;
    while (*rest == '\\')
        ++rest;
    return TextString(rest);
}

TextString filter_patterns_at_index()
{
    const BrowserState& browser = *g_browser;
    const TextPair* filter = browser.filter_table.find_slot(browser.filter_index);
    if (!filter)
        filter = browser.filter_table.find_slot(0);
    return filter ? filter->value : TextString();
}

// The directory listing of the directory part; false when it does not exist.
bool list_directories(win::HWND dialog, const TextString& directory_part)
{
    if (directory_part.length() >= kListingBufferSize)
        return false;
    char buffer[kListingBufferSize];
    std::memcpy(buffer, directory_part.c_str(), static_cast<size_t>(directory_part.length()) + 1);
    return win::DlgDirList(dialog, buffer, kDirectoryList, kDirectoryText, win::DDL_DIRECTORY | win::DDL_EXCLUSIVE) != 0;
}

// The drive list shows the drive that is now current.
void select_current_drive(win::HWND dialog)
{
    char entry[] = "[-c-]";
    entry[2] = static_cast<char>('a' + win::_getdrive() - 1);
    win::SendDlgItemMessage(dialog, kDriveList, win::CB_SELECTSTRING, 0, reinterpret_cast<win::LPARAM>(entry));
}

void select_alias(win::HWND dialog, int16_t index)
{
    BrowserState& browser = *g_browser;
    browser.alias_index = index;
    win::SendDlgItemMessage(dialog, kAliasList, win::CB_SELECTSTRING, static_cast<win::WPARAM>(-1),
                            reinterpret_cast<win::LPARAM>(browser.alias_table.at(index).name.c_str()));
}

// Which alias the listed directory belongs to, in the alias list.
void follow_alias(win::HWND dialog, const TextString& text, bool location_changed)
{
    BrowserState& browser = *g_browser;
    if (browser.resolved_alias_index >= 0) {
        select_alias(dialog, browser.resolved_alias_index);
        return;
    }
    if (!location_changed)
        return;
    TextString here = browser.drive + "\\" + browser.directory;
    here.set_case_sensitive(false);
    for (int16_t i = 0; i < browser.alias_table.count(); ++i) {
        if (here.compare(browser.alias_table.at(i).value) == 0) {
            select_alias(dialog, i);
            return;
        }
    }
    if (text.find(":", 2) < 0) {
        win::SendDlgItemMessage(dialog, kAliasList, win::CB_SETCURSEL, static_cast<win::WPARAM>(-1), 0);
        browser.alias_index = -1;
    }
}

} // namespace

bool has_wildcards(const TextString& text)
{
    return text.find("*") >= 0 || text.find("?") >= 0;
}

bool names_existing_file(const TextString& path)
{
    if (path.empty())
        return false;
    win::find_t found {};
    bool exists = win::_dos_findfirst(path.c_str(), win::_A_NORMAL, &found) == 0;
    if (exists)
        win::_dos_findclose(&found);
    return exists;
}

bool final_name_component(const TextString& path, TextString& name, int16_t& m)
{
    PatternMatch match = final_name_pattern().search(path, 0);
    if (!match.found())
        return false;
    m = match.position;
    name.assign(path.characters(match.position), match.length);
    return true;
}

TextString browser_base_path()
{
    const BrowserState& browser = *g_browser;
    return browser.drive + "\\" + browser.directory + "\\";
}

void collapse_double_backslashes(TextString& text)
{
    for (int16_t i = 0; i + 1 < text.length();) {
        if (text[i] == '\\' && text[static_cast<int16_t>(i + 1)] == '\\') {
            text.remove(i, 1);
            ++i;
        } else {
            ++i;
        }
    }
}

bool SplitPath(const TextString& text, SplitResult& split)
{
    TextString r = ResolveAlias(text);
    if (r.empty())
        return false;
    split.drive.clear();
    if (r.find(":") >= 0)
        split.drive.assign(r.c_str(), 1);
    int16_t last_backslash = r.find_last("\\");
    if (last_backslash >= 0) {
        if (names_existing_file(r)) {
            split.directory_part.assign(r.c_str(), static_cast<int16_t>(last_backslash + 1));
            split.file_part = r.characters(static_cast<int16_t>(last_backslash + 1));
        } else {
            split.directory_part = r;
            split.file_part.clear();
        }
    } else if (!split.drive.empty()) {
        split.directory_part = split.drive + ":";
        split.file_part = r.characters(2);
    } else if (names_existing_file(r) || has_wildcards(r)) {
        split.directory_part.clear();
        split.file_part = r;
    } else {
        split.directory_part = r + "\\";
        split.file_part.clear();
    }
    return true;
}

bool ApplyPath(win::HWND dialog, const TextString& text)
{
    BrowserState& browser = *g_browser;
    SplitResult split;
    int16_t comma = text.find(",");
    if (comma >= 0) {
        // A pattern list: its first name may carry a directory, which is listed.
        TextString first;
        first.assign(text.c_str(), comma);
        TextString name;
        int16_t m = 0;
        if (final_name_component(first, name, m)) {
            if (!SplitPath(first, split))
                split = SplitResult();
            split.file_part = text.characters(m);
        } else {
            split.file_part = text;
        }
    } else {
        if (!SplitPath(text, split))
            return false;
        if (!split.file_part.empty() && !has_wildcards(split.file_part))
            return true;
    }
    if (!list_directories(dialog, split.directory_part))
        return false;
    if (split.file_part.empty())
        split.file_part = browser.pattern.empty() ? filter_patterns_at_index() : browser.pattern;
    win::SetDlgItemText(dialog, kFileNameBox, split.file_part.c_str());
    select_current_drive(dialog);

    // The drive is known from the text, or else it is the one just listed.
    bool drive_changed = !split.drive.empty() || browser.drive.empty();
    if (drive_changed) {
        char letter = split.drive.empty() ? static_cast<char>('A' + win::_getdrive() - 1) : split.drive[0];
        browser.drive = TextString();
        browser.drive.append(letter);
        browser.drive.append(':');
    }
    TextString directory = current_directory();
    bool directory_changed = browser.directory.compare(directory) != 0;
    if (directory_changed)
        browser.directory = directory;
    browser.pattern = split.file_part;

    if (browser.alias_aware)
        follow_alias(dialog, text, drive_changed || directory_changed);
    FillFileList(dialog, split.file_part);
    return true;
}

} // namespace quillbox

// The file browser's dialog procedure: WM_INITDIALOG fills the drive, alias
// and file-type lists and lists the start path; WM_COMMAND handles OK,
// Cancel, help and the notifications of every list and the File Name box.
//
//   control           | notification  | what happens
//   ------------------+---------------+-----------------------------------------------
//   16 File Name      | EN_SETFOCUS   | file list selection cleared; initial selection once
//                     | EN_CHANGE     | OK enabled exactly when the box is not empty
//   18 files          | LBN_SELCHANGE | entry copied into File Name
//                     | LBN_DBLCLK    | entry copied, then OK
//   19 directories    | LBN_DBLCLK    | changes into the directory
//                     | LBN_KILLFOCUS | selection removed
//   20 drives         | CBN_SELCHANGE | another drive: the list stays down
//                     | CBN_CLOSEUP   | another drive is listed; no drive: down again
//   21 file types     | CBN_SELCHANGE | another type: the list stays down
//                     | CBN_CLOSEUP   | another type becomes the filter and is listed
//   22 folder box     | BN_CLICKED    | folder mode follows the box; listed again
//   26 aliases        | CBN_SELCHANGE | another alias: the list stays down
//                     | CBN_CLOSEUP   | another alias's directory is listed
#include "quillbox/browser/BrowserDialog.h"

#include "quillbox/browser/BrowserControls.h"
#include "quillbox/browser/BrowserFileList.h"
#include "quillbox/browser/BrowserPaths.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "win/windows.h"

#include <string>

namespace quillbox {
namespace {

constexpr const char* kHelpKeyword = "File Browser";

win::LRESULT send(win::HWND dialog, int16_t id, win::UINT message, win::WPARAM wparam = 0, win::LPARAM lparam = 0)
{
    return win::SendDlgItemMessage(dialog, id, message, wparam, lparam);
}

win::LPARAM text_parameter(const char* text) { return reinterpret_cast<win::LPARAM>(text); }

TextString combo_item_text(win::HWND dialog, int16_t id, int index)
{
    auto length = send(dialog, id, win::CB_GETLBTEXTLEN, static_cast<win::WPARAM>(index));
    if (length < 0)
        return TextString();
    std::string buffer(static_cast<size_t>(length) + 1, '\0');
    send(dialog, id, win::CB_GETLBTEXT, static_cast<win::WPARAM>(index), text_parameter(buffer.data()));
    return TextString(buffer.c_str());
}

// The drive selected in the drive list ("c:"), or empty; compared through the
// state's case-insensitive drive.
TextString selected_drive(win::HWND dialog)
{
    char buffer[kFileNameBufferSize] = {};
    win::DlgDirSelectComboBox(dialog, buffer, kDriveList);
    return TextString(buffer);
}

void fill_drive_list(win::HWND dialog)
{
    char empty_path[kListingBufferSize] = {};
    win::DlgDirListComboBox(dialog, empty_path, kDriveList, kDirectoryText, win::DDL_DRIVES | win::DDL_EXCLUSIVE);
}

// Slot i of the table is item i of the list: inserted at its index, never
// placed by the list's own sorting.
void fill_alias_list(win::HWND dialog)
{
    const PairTable& aliases = g_browser->alias_table;
    for (int16_t i = 0; i < aliases.count(); ++i)
        send(dialog, kAliasList, win::CB_INSERTSTRING, static_cast<win::WPARAM>(i), text_parameter(aliases.at(i).name.c_str()));
}

void fill_file_type_list(win::HWND dialog)
{
    const BrowserState& browser = *g_browser;
    for (int16_t i = 0; i < browser.filter_table.count(); ++i)
        send(dialog, kFileTypeList, win::CB_ADDSTRING, 0, text_parameter(browser.filter_table.at(i).name.c_str()));
    const TextPair* filter = browser.filter_table.find_slot(browser.filter_index);
    if (!filter)
        filter = browser.filter_table.find_slot(0);
    if (filter)
        send(dialog, kFileTypeList, win::CB_SELECTSTRING, static_cast<win::WPARAM>(-1), text_parameter(filter->name.c_str()));
}

// A group box is only a frame: it has nothing to enable, and disabled it
// would take the clicks meant for the lists inside it.
bool is_frame(win::HWND control)
{
    return (win::GetWindowLong(control, win::GWL_STYLE) & win::BS_TYPEMASK) == win::BS_GROUPBOX;
}

void show_folder_controls(win::HWND dialog)
{
    const FolderSetting& folders = g_browser->folders;
    bool in_use = folders.use_folders != 0;
    if (in_use) {
        win::ShowWindow(win::GetDlgItem(dialog, kFolderCheck), win::SW_SHOW);
        win::ShowWindow(win::GetDlgItem(dialog, kFolderFrame), win::SW_SHOW);
        SetCheckState(dialog, kFolderCheck, folders.folder_value);
    }
    for (int16_t id : {kFolderCheck, kFolderFrame}) {
        win::HWND control = win::GetDlgItem(dialog, id);
        if (control && !is_frame(control))
            win::EnableWindow(control, in_use);
    }
}

// The start path is listed. One that names a single file lists its directory
// with the name in the File Name box; one that cannot be listed (an alias
// the table does not hold, a missing directory) lists the current directory.
void list_start_path(win::HWND dialog, const TextString& start_path)
{
    SplitResult split;
    if (SplitPath(start_path, split) && !split.file_part.empty() && !has_wildcards(split.file_part)) {
        if (ApplyPath(dialog, split.directory_part.empty() ? TextString(".") : split.directory_part))
            win::SetDlgItemText(dialog, kFileNameBox, split.file_part.c_str());
        return;
    }
    if (ApplyPath(dialog, start_path))
        return;
    char current[kListingBufferSize];
    if (win::_getdcwd(0, current, sizeof current))
        ApplyPath(dialog, TextString(current));
}

win::BOOL browser_init_dialog(win::HWND dialog)
{
    BrowserState& browser = *g_browser;
    Subclass3D(dialog);
    browser.dialog = dialog;
    browser.pattern.clear();
    win::SetWindowText(dialog, browser.title.c_str());
    send(dialog, kFileNameBox, win::EM_LIMITTEXT, 80);
    fill_drive_list(dialog);
    if (browser.alias_aware)
        fill_alias_list(dialog);
    fill_file_type_list(dialog);
    browser.alias_index = -1;
    list_start_path(dialog, browser.start_path);
    browser.preselection_pending = true;
    PlaceDialog(dialog);
    browser.hook_target = dialog;
    if (!browser.help_file_name.empty())
        win::ShowWindow(win::GetDlgItem(dialog, kHelpCommand), win::SW_SHOW);
    show_folder_controls(dialog);
    return win::TRUE;
}

void close_drop_downs(win::HWND dialog)
{
    send(dialog, kDriveList, win::CB_SHOWDROPDOWN, win::FALSE);
    if (g_browser->alias_aware)
        send(dialog, kAliasList, win::CB_SHOWDROPDOWN, win::FALSE);
    send(dialog, kFileTypeList, win::CB_SHOWDROPDOWN, win::FALSE);
}

win::BOOL browser_ok(win::HWND dialog)
{
    BrowserState& browser = *g_browser;
    close_drop_downs(dialog);
    browser.result.clear();
    TextString base = browser_base_path();
    if (!AcceptInput(dialog))
        return win::FALSE;
    if (send(dialog, kFileList, win::LB_GETSELCOUNT) > 1) {
        browser.result = JoinSelection(dialog, base);
    } else {
        char buffer[kFileNameBufferSize] = {};
        win::GetDlgItemText(dialog, kFileNameBox, buffer, sizeof buffer);
        TextString typed(buffer);
        browser.result = typed.find(":") >= 0 ? typed : base + typed;
    }
    collapse_double_backslashes(browser.result);
    win::EndDialog(dialog, 0);
    if (browser.alias_aware && browser.alias_index >= 0)
        browser.alias_result = combo_item_text(dialog, kAliasList, browser.alias_index);
    return win::TRUE;
}

win::BOOL browser_cancel(win::HWND dialog)
{
    BrowserState& browser = *g_browser;
    win::EndDialog(dialog, 0);
    browser.result.clear();
    browser.alias_result.clear();
    browser.drive.clear();
    browser.directory.clear();
    return win::TRUE;
}

win::BOOL on_file_name_box(win::HWND dialog, win::WORD notification)
{
    if (notification == win::EN_SETFOCUS) {
        send(dialog, kFileList, win::LB_SETSEL, win::FALSE, -1);
        if (g_browser->preselection_pending)
            PreselectFiles(dialog);
        return win::TRUE;
    }
    if (notification == win::EN_CHANGE) {
        bool filled = win::SendMessage(win::GetDlgItem(dialog, kFileNameBox), win::WM_GETTEXTLENGTH, 0, 0) > 0;
        win::EnableWindow(win::GetDlgItem(dialog, win::IDOK), filled);
        return win::TRUE;
    }
    return win::FALSE;
}

void copy_file_selection(win::HWND dialog)
{
    char buffer[kFileNameBufferSize] = {};
    win::DlgDirSelect(dialog, buffer, kFileList);
    win::SetDlgItemText(dialog, kFileNameBox, buffer);
}

win::BOOL on_file_list(win::HWND dialog, win::WORD notification)
{
    if (notification == win::LBN_SELCHANGE) {
        copy_file_selection(dialog);
        return win::TRUE;
    }
    if (notification == win::LBN_DBLCLK) {
        copy_file_selection(dialog);
        win::SendMessage(dialog, win::WM_COMMAND, win::IDOK, 0);
        return win::TRUE;
    }
    return win::FALSE;
}

win::BOOL on_directory_list(win::HWND dialog, win::WORD notification)
{
    if (notification == win::LBN_DBLCLK)
        enter_selected_directory(dialog);
    else if (notification == win::LBN_KILLFOCUS)
        send(dialog, kDirectoryList, win::LB_SETCURSEL, static_cast<win::WPARAM>(-1));
    return win::FALSE;
}

win::BOOL on_drive_list(win::HWND dialog, win::WORD notification)
{
    BrowserState& browser = *g_browser;
    if (notification == win::CBN_SELCHANGE) {
        if (browser.drive.compare(selected_drive(dialog)) != 0)
            send(dialog, kDriveList, win::CB_SHOWDROPDOWN, win::TRUE);
        return win::TRUE;
    }
    if (notification == win::CBN_CLOSEUP) {
        TextString drive = selected_drive(dialog);
        if (drive.empty())
            send(dialog, kDriveList, win::CB_SHOWDROPDOWN, win::TRUE);
        else if (browser.drive.compare(drive) != 0)
            ApplyPath(dialog, drive);
        return win::TRUE;
    }
    return win::FALSE;
}

win::BOOL on_file_type_list(win::HWND dialog, win::WORD notification)
{
    BrowserState& browser = *g_browser;
    auto index = static_cast<int16_t>(send(dialog, kFileTypeList, win::CB_GETCURSEL));
    if (notification == win::CBN_SELCHANGE) {
        if (index != browser.filter_index)
            send(dialog, kFileTypeList, win::CB_SHOWDROPDOWN, win::TRUE);
        return win::TRUE;
    }
    if (notification == win::CBN_CLOSEUP) {
        if (index != browser.filter_index && browser.filter_table.find_slot(index)) {
            browser.filter_index = index;
            browser.pattern = browser.filter_table.at(index).value;
            win::SetDlgItemText(dialog, kFileNameBox, browser.pattern.c_str());
            FillFileList(dialog, browser.pattern);
        }
        return win::TRUE;
    }
    return win::FALSE;
}

win::BOOL on_folder_check(win::HWND dialog, win::WORD notification)
{
    if (notification != win::BN_CLICKED)
        return win::FALSE;
    BrowserState& browser = *g_browser;
    browser.folders.folder_value = GetCheckState(dialog, kFolderCheck);
    ApplyPath(dialog, browser.drive);
    return win::TRUE;
}

win::BOOL on_alias_list(win::HWND dialog, win::WORD notification)
{
    BrowserState& browser = *g_browser;
    auto index = static_cast<int16_t>(send(dialog, kAliasList, win::CB_GETCURSEL));
    if (notification == win::CBN_SELCHANGE) {
        if (index != browser.alias_index)
            send(dialog, kAliasList, win::CB_SHOWDROPDOWN, win::TRUE);
        return win::TRUE;
    }
    if (notification == win::CBN_CLOSEUP) {
        if (browser.alias_table.find_slot(index) && index != browser.alias_index) {
            browser.alias_index = index;
            ApplyPath(dialog, browser.alias_table.at(index).name);
        }
        return win::TRUE;
    }
    return win::FALSE;
}

win::BOOL browser_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    auto notification = win::HIWORD(static_cast<win::DWORD>(lparam));
    switch (id) {
    case kFileNameBox: return on_file_name_box(dialog, notification);
    case kFileList: return on_file_list(dialog, notification);
    case kDirectoryList: return on_directory_list(dialog, notification);
    case kDriveList: return on_drive_list(dialog, notification);
    case kFileTypeList: return on_file_type_list(dialog, notification);
    case kFolderCheck: return on_folder_check(dialog, notification);
    case kAliasList: return g_browser->alias_aware ? on_alias_list(dialog, notification) : win::FALSE;
    case kHelpCommand:
        win::WinHelp(dialog, g_browser->help_file_name.c_str(), win::HELP_KEY, text_parameter(kHelpKeyword));
        return win::TRUE;
    default: return win::FALSE;
    }
}

constexpr DialogHandlers kBrowserDialog = {.init = browser_init_dialog,
                                           .ok = browser_ok,
                                           .cancel = browser_cancel,
                                           .command = browser_command};

} // namespace

win::BOOL browser_dialog_procedure(win::HWND dialog, win::UINT message, win::WPARAM wparam, win::LPARAM lparam)
{
    return dispatch_dialog_message(kBrowserDialog, dialog, message, wparam, lparam);
}

} // namespace quillbox

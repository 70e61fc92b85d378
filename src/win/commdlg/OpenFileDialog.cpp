// GetOpenFileName, GetSaveFileName and get_folder_name: the open-file dialog
// in its three forms. It lists the files of the current directory that match
// the chosen type, the directories and the drives; listing a directory makes
// it the current drive and directory (restored at the end with
// OFN_NOCHANGEDIR). The folder form hides the files and their types.
//
//   File Name text at OK        | open             | save              | folder
//   ----------------------------+------------------+-------------------+-----------------
//   empty                       | stays            | stays             | the listed directory chosen
//   a pattern ("*.txt", "a\*.db")| its directory listed, the pattern shown            | as open
//   a directory or a drive      | listed           | listed            | chosen
//   an existing file            | chosen           | chosen; with OFN_OVERWRITEPROMPT only after Yes
//   a missing file              | "File not found" (OFN_FILEMUSTEXIST) | chosen | "Path does not exist"
//   a missing directory         | "Path does not exist" (OFN_PATHMUSTEXIST; always for save)
#include "win/commdlg/CommonDialogSupport.h"
#include "win/kernel/kernel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace win::commdlg {
namespace {

struct Filter {
    std::string description;
    std::string patterns; // separated by ";"
};

enum class Form { Open, Save, Folder };

struct OpenState {
    OPENFILENAME* record = nullptr;
    Form form = Form::Open;
    std::vector<Filter> filters;
    std::string patterns = "*.*"; // what the file list shows
    std::string chosen;           // the full path at OK
    int type_index = 0;           // the file type shown at OK
    bool read_only = false;       // the Read Only box at OK
    int drive_at_start = 0;
    std::string directory_at_start;
};

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool has_wildcards(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

std::vector<Filter> read_filters(LPCSTR list)
{
    std::vector<Filter> filters;
    while (list && *list) {
        Filter filter;
        filter.description = list;
        list += filter.description.size() + 1;
        if (!*list)
            break;
        filter.patterns = list;
        list += filter.patterns.size() + 1;
        filters.push_back(filter);
    }
    return filters;
}

bool is_directory(const std::string& dos_path)
{
    std::string host = dos_to_host_path(dos_path);
    std::error_code error;
    return !host.empty() && std::filesystem::is_directory(host, error);
}

bool is_file(const std::string& dos_path)
{
    std::string host = dos_to_host_path(dos_path);
    std::error_code error;
    return !host.empty() && std::filesystem::is_regular_file(host, error);
}

// Lists directory (DOS path, empty: the current one) in the directory list,
// making it current; false when it does not exist.
bool list_directory(HWND dialog, const std::string& directory)
{
    char spec[260];
    std::string text = directory.size() < sizeof spec ? directory : std::string();
    if (!directory.empty() && text.empty())
        return false;
    std::memcpy(spec, text.c_str(), text.size() + 1);
    return DlgDirList(dialog, spec, kOpenDirectoryList, kOpenDirectoryText, DDL_DIRECTORY | DDL_EXCLUSIVE) != 0;
}

void fill_files(HWND dialog, const OpenState& state)
{
    SendDlgItemMessage(dialog, kOpenFileList, LB_RESETCONTENT, 0, 0);
    size_t start = 0;
    while (start <= state.patterns.size()) {
        size_t end = state.patterns.find(';', start);
        if (end == std::string::npos)
            end = state.patterns.size();
        std::string pattern = state.patterns.substr(start, end - start);
        if (!pattern.empty())
            SendDlgItemMessage(dialog, kOpenFileList, LB_DIR, 0, text_parameter(pattern.c_str()));
        start = end + 1;
    }
}

void select_current_drive(HWND dialog)
{
    char entry[] = "[-c-]";
    entry[2] = static_cast<char>('a' + _getdrive() - 1);
    SendDlgItemMessage(dialog, kOpenDriveList, CB_SELECTSTRING, static_cast<WPARAM>(-1), text_parameter(entry));
}

// Lists a directory and its files; the file name box shows the patterns.
bool show_directory(HWND dialog, OpenState& state, const std::string& directory)
{
    if (!list_directory(dialog, directory))
        return false;
    select_current_drive(dialog);
    fill_files(dialog, state);
    return true;
}

void choose_type(HWND dialog, OpenState& state, int index)
{
    if (index < 0 || index >= static_cast<int>(state.filters.size()))
        return;
    state.patterns = state.filters[static_cast<size_t>(index)].patterns;
    SetDlgItemText(dialog, kOpenFileNameEdit, state.patterns.c_str());
    fill_files(dialog, state);
}

const char* default_title(Form form)
{
    switch (form) {
    case Form::Open: return "Open";
    case Form::Save: return "Save As";
    case Form::Folder: return "Choose Directory";
    }
    return "Open";
}

user::TemplateBuilder open_template(const OPENFILENAME& record, Form form)
{
    using namespace win;
    const char* title = record.lpstrTitle && *record.lpstrTitle ? record.lpstrTitle : default_title(form);
    user::TemplateBuilder b(kDialogStyle, 0, 0, 264, 134, title, "MS Sans Serif", 8);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD list = child | LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // The folder form keeps the files and their types, hidden and disabled,
    // so that every form answers to the same control ids.
    const DWORD files = form == Form::Folder ? WS_CHILD | WS_DISABLED : child | WS_TABSTOP;
    b.add(6, 6, 90, 9, 0xFFFF, child | SS_LEFT, kClassAtomStatic, form == Form::Folder ? "Directory &Name:" : "File &Name:");
    b.add(6, 16, 90, 12, kOpenFileNameEdit, child | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, kClassAtomEdit, "");
    b.add(6, 32, 90, 68, kOpenFileList, (list & ~(WS_VISIBLE | WS_TABSTOP)) | files | WS_GROUP, kClassAtomListBox, "");
    b.add(110, 6, 92, 9, 0xFFFF, child | SS_LEFT | WS_GROUP, kClassAtomStatic, "&Directories:");
    b.add(110, 18, 92, 9, kOpenDirectoryText, child | SS_LEFT | SS_NOPREFIX, kClassAtomStatic, "");
    b.add(110, 32, 92, 68, kOpenDirectoryList, list | WS_GROUP, kClassAtomListBox, "");
    b.add(6, 104, 90, 9, 0xFFFF, (form == Form::Folder ? WS_CHILD : child) | SS_LEFT | WS_GROUP, kClassAtomStatic,
          form == Form::Save ? "Save File as &Type:" : "List Files of &Type:");
    b.add(6, 114, 90, 60, kOpenFileTypeList, files | CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP, kClassAtomComboBox, "");
    b.add(110, 104, 92, 9, 0xFFFF, child | SS_LEFT | WS_GROUP, kClassAtomStatic, "Dri&ves:");
    b.add(110, 114, 92, 68, kOpenDriveList, child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, kClassAtomComboBox, "");
    b.add(208, 6, 50, 14, IDOK, child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "OK");
    b.add(208, 24, 50, 14, IDCANCEL, child | BS_PUSHBUTTON | WS_TABSTOP, kClassAtomButton, "Cancel");
    if (!(record.Flags & OFN_HIDEREADONLY))
        b.add(208, 68, 50, 12, kOpenReadOnlyCheck, child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, kClassAtomButton, "&Read Only");
    return b;
}

BOOL on_init(HWND dialog, OpenState& state)
{
    OPENFILENAME& record = *state.record;
    set_dialog_state(dialog, &state);
    SendDlgItemMessage(dialog, kOpenFileNameEdit, EM_LIMITTEXT, 127, 0);
    for (const Filter& filter : state.filters)
        SendDlgItemMessage(dialog, kOpenFileTypeList, CB_ADDSTRING, 0, text_parameter(filter.description.c_str()));
    int index = record.nFilterIndex > 0 ? static_cast<int>(record.nFilterIndex) - 1 : 0;
    if (index >= static_cast<int>(state.filters.size()))
        index = 0;
    if (!state.filters.empty()) {
        SendDlgItemMessage(dialog, kOpenFileTypeList, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        state.patterns = state.filters[static_cast<size_t>(index)].patterns;
    }
    char drives[4] = "";
    DlgDirListComboBox(dialog, drives, kOpenDriveList, 0, DDL_DRIVES | DDL_EXCLUSIVE);
    std::string initial = record.lpstrInitialDir ? record.lpstrInitialDir : "";
    if (initial.empty() || !show_directory(dialog, state, initial))
        show_directory(dialog, state, "");
    std::string file = record.lpstrFile ? record.lpstrFile : "";
    if (has_wildcards(file) && file.find_first_of("\\:") == std::string::npos) {
        state.patterns = file;
        fill_files(dialog, state);
    }
    if (state.form == Form::Folder)
        SetDlgItemText(dialog, kOpenFileNameEdit, has_wildcards(file) ? "" : file.c_str());
    else
        SetDlgItemText(dialog, kOpenFileNameEdit, file.empty() ? state.patterns.c_str() : file.c_str());
    if (record.Flags & OFN_READONLY)
        CheckDlgButton(dialog, kOpenReadOnlyCheck, BST_CHECKED);
    return TRUE;
}

void complain(HWND dialog, const std::string& text)
{
    char caption[128] = {};
    GetWindowText(dialog, caption, sizeof caption);
    MessageBox(dialog, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, kOpenFileNameEdit));
    SendDlgItemMessage(dialog, kOpenFileNameEdit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

// A typed pattern (list) with or without a directory in front: the directory
// is listed, the patterns are what the file list shows from then on.
bool show_patterns(HWND dialog, OpenState& state, const std::string& directory, const std::string& patterns)
{
    if (!list_directory(dialog, directory))
        return false;
    select_current_drive(dialog);
    state.patterns = patterns;
    fill_files(dialog, state);
    SetDlgItemText(dialog, kOpenFileNameEdit, patterns.c_str());
    return true;
}

// A typed pattern, directory or drive is listed; true when the text named none of them.
bool list_typed(HWND dialog, OpenState& state, const std::string& text)
{
    if (has_wildcards(text)) {
        size_t cut = text.find_last_of("\\:");
        std::string directory = cut == std::string::npos ? "" : text.substr(0, cut + 1);
        if (show_patterns(dialog, state, directory, text.substr(cut == std::string::npos ? 0 : cut + 1)))
            return false;
        complain(dialog, text + "\nPath does not exist.\nPlease verify the correct path was given.");
        return false;
    }
    bool drive_only = text.size() == 2 && text[1] == ':';
    if (drive_only || is_directory(text)) {
        if (show_directory(dialog, state, text)) {
            SetDlgItemText(dialog, kOpenFileNameEdit, state.patterns.c_str());
            return false;
        }
        complain(dialog, text + "\nPath does not exist.\nPlease verify the correct path was given.");
        return false;
    }
    return true;
}

std::string with_default_extension(const OPENFILENAME& record, std::string name)
{
    size_t slash = name.find_last_of("\\:");
    size_t dot = name.find('.', slash == std::string::npos ? 0 : slash);
    if (dot == std::string::npos && record.lpstrDefExt && *record.lpstrDefExt)
        name += std::string(".") + record.lpstrDefExt;
    return name;
}

// The folder form: an empty text or a pattern chooses the directory listed,
// a directory the one it names.
BOOL on_folder_ok(HWND dialog, OpenState& state)
{
    std::string text = item_text(dialog, kOpenFileNameEdit);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (has_wildcards(text))
        text.clear();
    std::string path = dos_full_path(text.empty() ? "." : text);
    if (path.empty() || !is_directory(path)) {
        complain(dialog, text + "\nPath does not exist.\nPlease verify the correct path was given.");
        return TRUE;
    }
    if (path.back() != '\\')
        path += '\\';
    state.chosen = lower(path);
    EndDialog(dialog, IDOK);
    return TRUE;
}

// A file that exists may be replaced only after the user said Yes.
bool may_replace(HWND dialog, const OpenState& state, const std::string& path)
{
    if (state.form != Form::Save || !(state.record->Flags & OFN_OVERWRITEPROMPT) || !is_file(path))
        return true;
    char caption[128] = {};
    GetWindowText(dialog, caption, sizeof caption);
    const std::string text = lower(path) + " already exists.\nDo you want to replace it?";
    if (MessageBox(dialog, text.c_str(), caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        return true;
    SetFocus(GetDlgItem(dialog, kOpenFileNameEdit));
    SendDlgItemMessage(dialog, kOpenFileNameEdit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
    return false;
}

BOOL on_ok(HWND dialog, OpenState& state)
{
    if (state.form == Form::Folder)
        return on_folder_ok(dialog, state);
    OPENFILENAME& record = *state.record;
    std::string text = item_text(dialog, kOpenFileNameEdit);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty() || !list_typed(dialog, state, text))
        return TRUE;
    std::string path = dos_full_path(with_default_extension(record, text));
    if (path.empty()) {
        complain(dialog, text + "\nThe filename is not valid.");
        return TRUE;
    }
    const bool saving = state.form == Form::Save;
    std::string directory = path.substr(0, path.find_last_of('\\') + 1);
    if ((saving || (record.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST))) && !is_directory(directory)) {
        complain(dialog, text + "\nPath does not exist.\nPlease verify the correct path was given.");
        return TRUE;
    }
    if (!saving && (record.Flags & OFN_FILEMUSTEXIST) && !is_file(path)) {
        complain(dialog, text + "\nFile not found.\nPlease verify the correct filename was given.");
        return TRUE;
    }
    if (!may_replace(dialog, state, path))
        return TRUE;
    // A name to save under keeps the case it was typed in, so that the file
    // it creates is spelt so; an existing file is shown as the dialog lists it.
    state.chosen = saving && !is_file(path) ? path : lower(path);
    auto type = SendDlgItemMessage(dialog, kOpenFileTypeList, CB_GETCURSEL, 0, 0);
    state.type_index = type >= 0 ? static_cast<int>(type) : 0;
    state.read_only = IsDlgButtonChecked(dialog, kOpenReadOnlyCheck) != 0;
    EndDialog(dialog, IDOK);
    return TRUE;
}

BOOL on_command(HWND dialog, OpenState& state, WPARAM id, WORD notification)
{
    switch (id) {
    case IDOK: return on_ok(dialog, state);
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kOpenFileList:
        if (notification == LBN_SELCHANGE || notification == LBN_DBLCLK) {
            char name[128] = {};
            DlgDirSelect(dialog, name, kOpenFileList);
            SetDlgItemText(dialog, kOpenFileNameEdit, name);
            if (notification == LBN_DBLCLK)
                on_ok(dialog, state);
        }
        return TRUE;
    case kOpenDirectoryList:
        if (notification == LBN_DBLCLK) {
            char directory[128] = {};
            DlgDirSelect(dialog, directory, kOpenDirectoryList);
            show_directory(dialog, state, directory);
        }
        return TRUE;
    case kOpenDriveList:
        if (notification == CBN_CLOSEUP || (notification == CBN_SELCHANGE && !SendDlgItemMessage(dialog, kOpenDriveList, CB_GETDROPPEDSTATE, 0, 0))) {
            char drive[8] = {};
            if (DlgDirSelectComboBox(dialog, drive, kOpenDriveList) && !show_directory(dialog, state, drive)) {
                complain(dialog, std::string("Drive ") + drive + " is not available.");
                select_current_drive(dialog);
            }
        }
        return TRUE;
    case kOpenFileTypeList:
        if (notification == CBN_SELCHANGE)
            choose_type(dialog, state, static_cast<int>(SendDlgItemMessage(dialog, kOpenFileTypeList, CB_GETCURSEL, 0, 0)));
        return TRUE;
    default: return FALSE;
    }
}

BOOL open_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG)
        return on_init(dialog, *reinterpret_cast<OpenState*>(lparam));
    OpenState* state = dialog_state<OpenState>(dialog);
    if (message == WM_COMMAND && state)
        return on_command(dialog, *state, wparam, HIWORD(static_cast<DWORD>(lparam)));
    return FALSE;
}

// Writes the chosen path and its offsets into the record; false when it does not fit.
bool write_result(OpenState& state)
{
    OPENFILENAME& record = *state.record;
    const std::string& path = state.chosen;
    if (path.size() + 1 > record.nMaxFile) {
        if (record.nMaxFile >= 2) {
            auto needed = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(record.lpstrFile, &needed, sizeof needed);
        }
        set_last_error(FNERR_BUFFERTOOSMALL);
        return false;
    }
    std::memcpy(record.lpstrFile, path.c_str(), path.size() + 1);
    size_t name = path.find_last_of('\\') + 1;
    size_t dot = path.find('.', name);
    record.nFileOffset = static_cast<UINT>(name);
    record.nFileExtension = static_cast<UINT>(dot == std::string::npos ? path.size() : dot + 1);
    if (record.lpstrFileTitle && record.nMaxFileTitle > 0) {
        std::string title = path.substr(name);
        size_t count = std::min<size_t>(title.size(), record.nMaxFileTitle - 1);
        std::memcpy(record.lpstrFileTitle, title.data(), count);
        record.lpstrFileTitle[count] = '\0';
    }
    return true;
}

} // namespace
} // namespace win::commdlg

namespace win {

namespace commdlg {
namespace {

BOOL run_file_dialog(OPENFILENAME* record, Form form)
{
    set_last_error(0);
    if (!record || record->lStructSize != kOpenFileNameSize) {
        set_last_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (record->Flags & OFN_ENABLEHOOK) {
        set_last_error(CDERR_NOHOOK);
        return FALSE;
    }
    if (record->Flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE)) {
        set_last_error(CDERR_NOTEMPLATE);
        return FALSE;
    }
    if (!record->lpstrFile || record->nMaxFile == 0) {
        set_last_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    OpenState state;
    state.record = record;
    state.form = form;
    state.filters = read_filters(record->lpstrFilter);
    state.drive_at_start = _getdrive();
    char directory[260] = {};
    if (_getdcwd(0, directory, sizeof directory))
        state.directory_at_start = directory;
    int result = run_dialog(open_template(*record, form), record->hwndOwner, open_procedure,
                            reinterpret_cast<LPARAM>(&state));
    bool chosen = result == IDOK && write_result(state);
    if (chosen) {
        int type = static_cast<int>(state.type_index);
        record->nFilterIndex = static_cast<DWORD>(type + 1);
        if (!(record->Flags & OFN_HIDEREADONLY) && state.read_only)
            record->Flags |= OFN_READONLY;
    }
    if (record->Flags & OFN_NOCHANGEDIR) {
        _chdrive(state.drive_at_start);
        _chdir(state.directory_at_start.c_str());
    }
    return chosen ? TRUE : FALSE;
}

} // namespace
} // namespace commdlg

BOOL GetOpenFileName(OPENFILENAME* record) { return commdlg::run_file_dialog(record, commdlg::Form::Open); }

BOOL GetSaveFileName(OPENFILENAME* record) { return commdlg::run_file_dialog(record, commdlg::Form::Save); }

BOOL get_folder_name(OPENFILENAME* record) { return commdlg::run_file_dialog(record, commdlg::Form::Folder); }

} // namespace win

// Directory listing: DlgDirList and DlgDirListComboBox, DlgDirSelect and
// DlgDirSelectComboBox, and the lister behind LB_DIR / CB_DIR.
//
// Entries:  files "NAME.EXT" (as the DOS namespace reports them), directories
// "[NAME]" ("[..]" below a root), drives "[-c-]". Which files: without
// DDL_EXCLUSIVE every ordinary file (read-only and archive ones too), plus
// hidden and system files when asked for; with DDL_EXCLUSIVE only the kinds
// asked for. Directories with DDL_DIRECTORY, drives with DDL_DRIVES.
#include "win/user/UserInternal.h"

#include "win/kernel/kernel.h"
#include "win/user/controls/controls.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace win::user {
namespace {

constexpr int kSelectBuffer = 128;

std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool wanted_file(BYTE attrib, UINT types)
{
    if (attrib & _A_SUBDIR)
        return false;
    bool hidden = attrib & _A_HIDDEN, system = attrib & _A_SYSTEM;
    if (types & DDL_EXCLUSIVE) {
        return ((types & DDL_READONLY) && (attrib & _A_RDONLY)) || ((types & DDL_HIDDEN) && hidden) ||
               ((types & DDL_SYSTEM) && system) || ((types & DDL_ARCHIVE) && (attrib & _A_ARCH));
    }
    return (!hidden || (types & DDL_HIDDEN)) && (!system || (types & DDL_SYSTEM));
}

void list_drives(std::vector<std::string>* entries)
{
    char buffer[260];
    for (int drive = 1; drive <= 26; ++drive)
        if (_getdcwd(drive, buffer, sizeof buffer))
            entries->push_back(std::string("[-") + static_cast<char>('a' + drive - 1) + "-]");
}

bool list_entries(UINT types, const char* spec, std::vector<std::string>* entries)
{
    std::string pattern = spec && *spec ? spec : "*.*";
    unsigned attributes = _A_NORMAL | _A_RDONLY | _A_ARCH;
    if (types & DDL_DIRECTORY)
        attributes |= _A_SUBDIR;
    if (types & DDL_HIDDEN)
        attributes |= _A_HIDDEN;
    if (types & DDL_SYSTEM)
        attributes |= _A_SYSTEM;
    find_t found{};
    std::vector<std::string> files, directories;
    if (_dos_findfirst(pattern.c_str(), attributes, &found) == 0) {
        do {
            std::string name = found.name;
            if (found.attrib & _A_SUBDIR) {
                if ((types & DDL_DIRECTORY) && name != ".")
                    directories.push_back("[" + name + "]");
            } else if (wanted_file(found.attrib, types)) {
                files.push_back(name);
            }
        } while (_dos_findnext(&found) == 0);
        _dos_findclose(&found);
    }
    entries->insert(entries->end(), files.begin(), files.end());
    entries->insert(entries->end(), directories.begin(), directories.end());
    if (types & DDL_DRIVES)
        list_drives(entries);
    return true;
}

// Splits a path with a file pattern into the directory to enter and the pattern.
void split_spec(const std::string& spec, std::string* directory, std::string* pattern)
{
    size_t cut = spec.find_last_of("\\:");
    *directory = cut == std::string::npos ? "" : spec.substr(0, cut + 1);
    *pattern = cut == std::string::npos ? spec : spec.substr(cut + 1);
    bool wild = pattern->find_first_of("*?") != std::string::npos;
    if (!pattern->empty() && !wild) {
        // A last component that names a directory is entered.
        std::string candidate = *directory + *pattern;
        std::string host = dos_to_host_path(candidate);
        std::error_code error;
        if (!host.empty() && std::filesystem::is_directory(host, error)) {
            *directory = candidate;
            pattern->clear();
        }
    }
    if (pattern->empty())
        *pattern = "*.*";
}

// Makes directory the current drive and directory; false (nothing changed) when it does not exist.
bool enter(const std::string& directory)
{
    if (directory.empty())
        return true;
    std::string path = directory;
    int drive = _getdrive();
    if (path.size() >= 2 && path[1] == ':') {
        int wanted = std::toupper(static_cast<unsigned char>(path[0])) - 'A' + 1;
        if (_chdrive(wanted) != 0)
            return false;
        if (path.size() == 2)
            return true;
    }
    if (path.size() > 1 && path.back() == '\\' && path[path.size() - 2] != ':')
        path.pop_back();
    if (_chdir(path.c_str()) != 0) {
        _chdrive(drive);
        return false;
    }
    return true;
}

int list_into(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT types, UINT reset, UINT dir)
{
    std::string spec = path_spec ? path_spec : "";
    std::string directory, pattern;
    split_spec(spec, &directory, &pattern);
    if (!enter(directory))
        return 0;
    if (path_spec && pattern.size() <= std::strlen(path_spec))
        std::memcpy(path_spec, pattern.c_str(), pattern.size() + 1);
    if (list_id) {
        HWND list = GetDlgItem(dialog, list_id);
        if (!list)
            return 0;
        SendMessage(list, reset, 0, 0);
        SendMessage(list, dir, static_cast<WPARAM>(types & ~DDL_POSTMSGS), reinterpret_cast<LPARAM>(pattern.c_str()));
    }
    if (static_id) {
        char current[260];
        if (_getdcwd(0, current, sizeof current))
            SetDlgItemText(dialog, static_id, lower(current).c_str());
    }
    return 1;
}

BOOL select_into(HWND dialog, LPSTR buffer, int size, int id, UINT get_selection, UINT get_text, UINT get_length)
{
    if (!buffer || size <= 0)
        return FALSE;
    buffer[0] = '\0';
    HWND list = GetDlgItem(dialog, id);
    LRESULT index = list ? SendMessage(list, get_selection, 0, 0) : -1;
    if (index < 0)
        return FALSE;
    LRESULT length = SendMessage(list, get_length, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return FALSE;
    std::string item(static_cast<size_t>(length) + 1, '\0');
    SendMessage(list, get_text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item.data()));
    item.resize(std::strlen(item.c_str()));
    std::string result;
    BOOL is_directory = FALSE;
    if (item.size() >= 5 && item.compare(0, 2, "[-") == 0 && item.compare(item.size() - 2, 2, "-]") == 0) {
        result = item.substr(2, item.size() - 4) + ":";
        is_directory = TRUE;
    } else if (item.size() >= 2 && item.front() == '[' && item.back() == ']') {
        result = item.substr(1, item.size() - 2) + "\\";
        is_directory = TRUE;
    } else {
        result = item;
        if (result.find('.') == std::string::npos)
            result += '.';
    }
    size_t count = std::min(result.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, result.data(), count);
    buffer[count] = '\0';
    return is_directory;
}

} // namespace

void install_directory_lister()
{
    controls::set_directory_lister(list_entries);
}

} // namespace win::user

namespace win {

using namespace user;

int DlgDirList(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT file_type)
{
    if (!IsWindow(dialog))
        return 0;
    return list_into(dialog, path_spec, list_id, static_id, file_type, LB_RESETCONTENT, LB_DIR);
}

int DlgDirListComboBox(HWND dialog, LPSTR path_spec, int combo_id, int static_id, UINT file_type)
{
    if (!IsWindow(dialog))
        return 0;
    return list_into(dialog, path_spec, combo_id, static_id, file_type, CB_RESETCONTENT, CB_DIR);
}

BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_id)
{
    return select_into(dialog, buffer, size, list_id, LB_GETCURSEL, LB_GETTEXT, LB_GETTEXTLEN);
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id)
{
    return DlgDirSelectEx(dialog, buffer, kSelectBuffer, list_id);
}

BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int combo_id)
{
    return select_into(dialog, buffer, size, combo_id, CB_GETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN);
}

BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int combo_id)
{
    return DlgDirSelectComboBoxEx(dialog, buffer, kSelectBuffer, combo_id);
}

} // namespace win

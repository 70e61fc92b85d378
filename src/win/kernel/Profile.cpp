// The profile functions on win.ini and on private INI files.
//
// Every call reads the file afresh (profiles are small, and another program
// may have changed them); every change rewrites it atomically. Text that could
// not be read back as it was written is refused rather than written: a line
// break in a section, key or value, "]" in a section, "=" in a key, or a key
// that would read as a comment or a header.
#include "win/kernel/AtomicFile.h"
#include "win/kernel/CaseFold.h"
#include "win/kernel/DosPath.h"
#include "win/kernel/IniFile.h"
#include "win/kernel/Prefix.h"
#include "win/kernel/kernel.h"

#include <sys/stat.h>

#include <cstring>

namespace win {
namespace {

// The host path of a private profile: a bare file name lives in the prefix
// folder (found ignoring case), anything else is a DOS path. Empty when invalid.
std::string private_profile_path(LPCSTR file)
{
    if (!file || !*file)
        return {};
    std::string_view name = file;
    if (name.find_first_of("\\/:") != std::string_view::npos)
        return dos_to_host_path(name);
    if (name == "." || name == "..")
        return {};
    std::string folder = prefix_directory();
    std::optional<std::string> found = find_entry(folder, name);
    return join_host(folder, found ? *found : name);
}

IniFile load_profile(const std::string& path)
{
    std::optional<std::string> bytes = path.empty() ? std::nullopt : read_config_file(path);
    return IniFile::parse(bytes ? *bytes : std::string());
}

int16_t copy_text(std::string_view text, LPSTR buffer, int16_t size)
{
    size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int16_t>(count);
}

// Names each ended by a NUL, then one more NUL. When the buffer is too small the
// list is cut, still ending in two NULs, and the result is size - 2.
int16_t copy_list(const std::vector<std::string>& names, LPSTR buffer, int16_t size)
{
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (list.size() + 1 <= static_cast<size_t>(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        if (list.empty() && size >= 2)
            buffer[1] = '\0';
        return static_cast<int16_t>(list.size());
    }
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), static_cast<size_t>(size - 2));
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return static_cast<int16_t>(size - 2);
}

int16_t read_string(const std::string& path, LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer,
    int16_t size)
{
    if (!buffer || size <= 0)
        return 0;
    // The default may live in the caller's buffer itself: take it before writing.
    std::string fallback = default_value ? default_value : "";
    IniFile profile = load_profile(path);
    if (!section)
        return copy_list(profile.section_names(), buffer, size);
    if (!key)
        return copy_list(profile.key_names(trim_blanks(section)), buffer, size);
    std::optional<std::string> value = profile.value(trim_blanks(section), trim_blanks(key));
    return copy_text(value ? *value : fallback, buffer, size);
}

// Leading digits after an optional sign, in 16-bit arithmetic: "102abc" is 102,
// "-1" is 0xFFFF, "abc" is 0, "70000" wraps to 4464.
UINT parse_profile_int(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFFFF;
    }
    return static_cast<UINT>(negative ? (0x10000 - value) & 0xFFFF : value);
}

UINT read_int(const std::string& path, LPCSTR section, LPCSTR key, int16_t default_value)
{
    if (!section || !key)
        return static_cast<UINT>(default_value);
    std::optional<std::string> value = load_profile(path).value(trim_blanks(section), trim_blanks(key));
    return value ? parse_profile_int(*value) : static_cast<UINT>(default_value);
}

bool has_line_break(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool writable_names(std::string_view section, const char* key, const char* value)
{
    if (section.empty() || has_line_break(section) || section.find(']') != std::string_view::npos)
        return false;
    if (key) {
        std::string_view name = trim_blanks(key);
        if (name.empty() || has_line_break(name) || name.find('=') != std::string_view::npos || name.front() == ';' ||
            name.front() == '[')
            return false;
    }
    return !value || !has_line_break(value);
}

BOOL write_string(const std::string& path, LPCSTR section, LPCSTR key, LPCSTR value)
{
    if (!section)
        return (!key && !value) ? TRUE : FALSE; // (null, null, null) asks to flush: writes are never cached
    std::string_view name = trim_blanks(section);
    if (path.empty() || !writable_names(name, key, value))
        return FALSE;
    struct stat info {};
    std::optional<std::string> bytes = read_config_file(path);
    if (!bytes && ::lstat(path.c_str(), &info) == 0)
        return FALSE; // exists but cannot be read: rewriting would lose it
    IniFile profile = IniFile::parse(bytes ? *bytes : std::string());
    if (!key)
        profile.remove_section(name);
    else if (!value)
        profile.remove_key(name, trim_blanks(key));
    else
        profile.set_value(name, trim_blanks(key), value);
    std::string text = profile.text();
    if (bytes && text == *bytes)
        return TRUE;
    if (!bytes && text.empty())
        return TRUE; // deleting from a file that does not exist
    return replace_file_atomically(path, text) ? TRUE : FALSE;
}

} // namespace

int16_t GetProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, int16_t size)
{
    return read_string(win_ini_path(), section, key, default_value, buffer, size);
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int16_t default_value)
{
    return read_int(win_ini_path(), section, key, default_value);
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value)
{
    return write_string(win_ini_path(), section, key, value);
}

int16_t GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR default_value, LPSTR buffer, int16_t size,
    LPCSTR file)
{
    return read_string(private_profile_path(file), section, key, default_value, buffer, size);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int16_t default_value, LPCSTR file)
{
    return read_int(private_profile_path(file), section, key, default_value);
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    return write_string(private_profile_path(file), section, key, value);
}

} // namespace win

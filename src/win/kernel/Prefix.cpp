// The prefix folder and system.ini.
//
// The folder is $QUILLBOX_PREFIX, else ~/.quillbox, until set_prefix_directory
// names another. On first use (after each change) the folder is created with
// drive_c, a default system.ini and an empty win.ini, each only when missing,
// so nothing a user wrote is ever replaced. A folder that cannot be created
// or written is no prefix: the layer says so once and runs on the defaults.
//
// system.ini is read through a cache that is checked against the file's
// identity, size and modification time on every use, so an edit takes effect
// at the next call. Its settings overlay built-in defaults: a key that the file
// lacks (or a file that is missing, unreadable or damaged) reads as the
// default, and an empty value ("Z=") is how a default is switched off.
#include "win/kernel/Prefix.h"

#include "win/kernel/AtomicFile.h"
#include "win/kernel/CaseFold.h"
#include "win/kernel/IniFile.h"
#include "win/kernel/kernel.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace win {
namespace {

constexpr long kRecentSeconds = 3;

struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long modified_seconds = 0;
    long modified_nanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct PrefixState {
    std::string path;           // empty until first use
    bool prepared = false;
    std::string problem;        // why the folder cannot serve, after preparing
    bool problem_told = false;  // reported, or asked for by a host that reports it
    unsigned generation = 1;
    IniFile system_ini;
    bool system_loaded = false;
    FileIdentity system_identity;
    std::string system_text;
    bool system_recent = false; // modified too recently for its identity to be trusted
    unsigned settings_generation = 1;
};

// Never destroyed: other modules read settings from their unload entries.
PrefixState& state()
{
    static auto* prefix = new PrefixState;
    return *prefix;
}

std::string home_directory()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return ".";
}

// An absolute path without trailing slashes ("/" stays "/").
std::string normalise_folder(std::string path)
{
    if (!path.empty() && path.front() != '/') {
        std::error_code error;
        auto current = std::filesystem::current_path(error);
        path = (error ? std::string(".") : current.string()) + "/" + path;
    }
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string default_prefix()
{
    if (const char* configured = std::getenv("QUILLBOX_PREFIX"); configured && *configured)
        return normalise_folder(configured);
    return normalise_folder(home_directory() + "/.quillbox");
}

std::string default_system_ini(const std::string& prefix)
{
    return "; Settings of the system layer. Edit freely; a missing key takes its default.\n"
           "[Drives]\n"
           "C=" + prefix + "/drive_c\n"
           "Z=/\n"
           "\n"
           "[Ports]\n"
           "COM1=/dev/ttyS0\n"
           "COM2=/dev/ttyS1\n"
           "COM3=/dev/ttyS2\n"
           "COM4=/dev/ttyS3\n"
           "\n"
           "[Display]\n"
           "; auto, headless or sdl\n"
           "Backend=auto\n"
           "; Frames: layer (the layer's own captions) or system (the window manager's)\n"
           "; The headless desktop is 1024 x 768; on a display the desktop is the real\n"
           "; screen. Width and Height written here set the desktop in both cases.\n"
           ";Width=1024\n"
           ";Height=768\n"
           "; Scale: 1 or 2, the windows' size on a display (default 2 on a screen of\n"
           "; 192 dpi or more). SnapshotScale: 2 writes pictures at twice their size.\n"
           ";Scale=1\n"
           ";SnapshotScale=1\n"
           "\n"
           "[Modules]\n"
           "; Folders of shared objects, separated by ':'. Empty: the folder of the system layer.\n"
           "Path=\n"
           "\n"
           "[Help]\n"
           "; A program that opens help files. Empty: none.\n"
           "Viewer=\n";
}

// The built-in value of a setting, empty when there is none.
std::string default_setting(const std::string& prefix, std::string_view section, std::string_view key)
{
    struct Default {
        const char* section;
        const char* key;
        const char* value;
    };
    static constexpr Default kDefaults[] = {
        {"Drives", "Z", "/"},
        {"Ports", "COM1", "/dev/ttyS0"},
        {"Ports", "COM2", "/dev/ttyS1"},
        {"Ports", "COM3", "/dev/ttyS2"},
        {"Ports", "COM4", "/dev/ttyS3"},
        {"Display", "Backend", "auto"},
        {"Display", "Width", "1024"},
        {"Display", "Height", "768"},
    };
    if (equal_ignoring_case(section, "Drives") && equal_ignoring_case(key, "C"))
        return prefix + "/drive_c";
    for (const Default& entry : kDefaults)
        if (equal_ignoring_case(section, entry.section) && equal_ignoring_case(key, entry.key))
            return entry.value;
    return {};
}

// Whether a file can be created in folder: the real question, since
// permission bits do not bind root and a read-only mount shows none.
bool can_write_in(const std::string& folder, int& error)
{
    std::string probe = folder + "/.quillbox-probe-XXXXXX";
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        error = errno;
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Creates what is missing; why the folder cannot serve as a prefix, or empty.
std::string prepare(const std::string& prefix)
{
    const std::string named = "the prefix " + prefix;
    struct stat info {};
    if (::stat(prefix.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
        return named + " is not a folder";
    std::error_code created;
    std::filesystem::create_directories(prefix + "/drive_c", created);
    if (created)
        return named + " cannot be created: " + created.message();
    int error = 0;
    if (!can_write_in(prefix, error))
        return named + " cannot be written: " + std::strerror(error);
    create_file_once(prefix + "/system.ini", default_system_ini(prefix));
    create_file_once(prefix + "/win.ini", "");
    return {};
}

PrefixState& prepared_state()
{
    PrefixState& prefix = state();
    if (prefix.path.empty())
        prefix.path = default_prefix();
    if (!prefix.prepared) {
        prefix.prepared = true;
        prefix.problem = prepare(prefix.path);
    }
    return prefix;
}

FileIdentity identity_of(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size, static_cast<long>(info.st_mtim.tv_sec),
            static_cast<long>(info.st_mtim.tv_nsec)};
}

// Re-reads system.ini when it changed since the last read. A file modified
// within the last seconds is read again at every use, because a second edit in
// the same clock tick would leave its identity unchanged.
const IniFile& current_system_ini()
{
    PrefixState& prefix = state();
    std::string path = system_ini_path();
    FileIdentity identity = identity_of(path);
    if (prefix.system_loaded && identity == prefix.system_identity && !prefix.system_recent)
        return prefix.system_ini;
    std::optional<std::string> bytes = read_config_file(path);
    std::string text = bytes ? *bytes : std::string();
    if (!prefix.system_loaded || text != prefix.system_text) {
        prefix.system_ini = IniFile::parse(text);
        prefix.system_text = std::move(text);
        ++prefix.settings_generation;
    }
    prefix.system_identity = identity;
    prefix.system_loaded = true;
    prefix.system_recent = identity.exists && std::time(nullptr) - identity.modified_seconds < kRecentSeconds;
    return prefix.system_ini;
}

} // namespace

std::string prefix_directory()
{
    PrefixState& prefix = prepared_state();
    if (!prefix.problem.empty() && !prefix.problem_told) {
        prefix.problem_told = true;
        std::fprintf(stderr, "quillbox: %s; running on the built-in settings\n", prefix.problem.c_str());
    }
    return prefix.path;
}

std::string prefix_problem()
{
    PrefixState& prefix = prepared_state();
    prefix.problem_told = true;
    return prefix.problem;
}

void set_prefix_directory(std::string_view host_path)
{
    PrefixState& prefix = state();
    prefix.path = host_path.empty() ? default_prefix() : normalise_folder(std::string(host_path));
    prefix.prepared = false;
    prefix.problem.clear();
    prefix.problem_told = false;
    prefix.system_loaded = false;
    ++prefix.generation;
    ++prefix.settings_generation;
}

std::string system_setting(std::string_view section, std::string_view key, std::string_view fallback)
{
    if (std::optional<std::string> value = current_system_ini().value(section, key))
        return *value;
    std::string builtin = default_setting(prefix_directory(), section, key);
    return builtin.empty() ? std::string(fallback) : builtin;
}

std::string win_ini_path() { return prefix_directory() + "/win.ini"; }
std::string system_ini_path() { return prefix_directory() + "/system.ini"; }

bool system_setting_written(std::string_view section, std::string_view key)
{
    return current_system_ini().value(section, key).has_value();
}

unsigned system_settings_generation()
{
    current_system_ini();
    return state().settings_generation;
}

unsigned prefix_generation() { return state().generation; }

} // namespace win

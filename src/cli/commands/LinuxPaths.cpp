#include "cli/commands/LinuxPaths.h"

#include "win/windows.h"

#include <sys/stat.h>

#include <filesystem>

namespace cli {
namespace {

bool exists(const std::string& host_path, bool* is_directory = nullptr)
{
    struct stat info {};
    if (host_path.empty() || ::stat(host_path.c_str(), &info) != 0)
        return false;
    if (is_directory)
        *is_directory = S_ISDIR(info.st_mode);
    return true;
}

bool has_wildcards(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

// A DOS path to a file or directory, or to a folder with a pattern in it.
bool names_dos_location(const std::string& dos_path)
{
    if (exists(win::dos_to_host_path(dos_path)))
        return true;
    const size_t cut = dos_path.find_last_of("\\/:");
    if (!has_wildcards(dos_path.substr(cut == std::string::npos ? 0 : cut + 1)))
        return false;
    const std::string folder = cut == std::string::npos ? "." : dos_path.substr(0, cut + 1);
    bool is_directory = false;
    return exists(win::dos_to_host_path(folder.back() == ':' ? folder + "." : folder), &is_directory) && is_directory;
}

} // namespace

bool start_path_for(const std::string& path, std::string& dos_path, std::string& error)
{
    bool is_directory = false;
    if (exists(path, &is_directory)) {
        std::error_code ignored;
        const std::string absolute = std::filesystem::absolute(path, ignored).lexically_normal().string();
        dos_path = win::host_to_dos_path(absolute);
        if (dos_path.empty()) {
            error = path + " lies under no drive of the prefix (system.ini [Drives]; Z= maps / by default)";
            return false;
        }
        if (is_directory && dos_path.back() != '\\')
            dos_path += '\\';
        return true;
    }
    if (names_dos_location(path)) {
        dos_path = path;
        return true;
    }
    error = "no such file or directory: " + path;
    return false;
}

bool file_exists(const std::string& path, std::string& error)
{
    if (exists(path))
        return true;
    error = "no such file: " + path;
    return false;
}

bool linux_paths_of(std::vector<std::string>& paths, std::string& error, PathMustExist must_exist)
{
    for (std::string& path : paths) {
        std::string host = win::dos_to_host_path(path);
        while (host.size() > 1 && host.back() == '/')
            host.pop_back();
        if (must_exist == PathMustExist::Yes ? !exists(host) : host.empty()) {
            error = "the chosen " + path + " names no file";
            return false;
        }
        path = std::move(host);
    }
    return true;
}

} // namespace cli

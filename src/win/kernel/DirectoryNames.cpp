#include "win/kernel/DirectoryNames.h"

#include "win/kernel/NameCase.h"
#include "win/kernel/NameEncoding.h"

#include <dirent.h>
#include <sys/stat.h>

namespace win {
namespace {

std::string joined(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::vector<std::string> host_names_in(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(directory);
    return names;
}

} // namespace

std::vector<DirectoryName> read_directory_names(const std::string& folder)
{
    return short_names_of(host_names_in(folder));
}

std::string host_spelling(std::string_view ansi_name)
{
    return ansi_name_to_host(ansi_name).value_or(std::string(ansi_name));
}

std::optional<std::string> find_host_entry(const std::string& folder, std::string_view ansi_name)
{
    const std::string spelt = host_spelling(ansi_name);
    struct stat info {};
    if (::lstat(joined(folder, spelt).c_str(), &info) == 0)
        return spelt;
    std::vector<DirectoryName> names = read_directory_names(folder);
    for (const DirectoryName& name : names)
        if (equal_names(name.dos_name, ansi_name))
            return name.host_name;
    const DirectoryName* found = nullptr;
    for (const DirectoryName& name : names)
        if (name.long_name && equal_names(*name.long_name, ansi_name) && (!found || name.host_name < found->host_name))
            found = &name;
    return found ? std::optional<std::string>(found->host_name) : std::nullopt;
}

std::optional<std::string> dos_name_in(const std::string& folder, std::string_view host_name)
{
    // A valid 8.3 name in capitals is its own DOS name whatever its twins
    // are, so only its existence needs checking.
    std::optional<std::string> ansi = host_name_to_ansi(host_name);
    struct stat info {};
    if (ansi && is_short_name(*ansi) && *ansi == ansi_upper(*ansi))
        return ::lstat(joined(folder, host_name).c_str(), &info) == 0 ? ansi : std::nullopt;
    for (DirectoryName& name : read_directory_names(folder))
        if (name.host_name == host_name)
            return std::move(name.dos_name);
    return std::nullopt;
}

} // namespace win

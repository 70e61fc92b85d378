// Drives, current directories and the mapping of DOS paths onto host paths.
#include "win/kernel/DosPath.h"

#include "win/kernel/CaseFold.h"
#include "win/kernel/DirectoryNames.h"
#include "win/kernel/NameEncoding.h"
#include "win/kernel/Prefix.h"
#include "win/kernel/kernel.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace win {
namespace {

constexpr int kDriveCount = 26;

struct Namespace {
    unsigned prefix_generation = 0;   // 0: never set up
    unsigned settings_generation = 0;
    std::array<std::string, kDriveCount> roots;
    std::array<std::vector<std::string>, kDriveCount> current;
    char drive = 'C';
};

bool is_separator(char c) { return c == '\\' || c == '/'; }
int index_of(char drive) { return fold_upper(drive) - 'A'; }
bool is_drive_letter(char c) { return fold_upper(c) >= 'A' && fold_upper(c) <= 'Z'; }

std::string root_from_setting(std::string value)
{
    if (value.empty())
        return {};
    if (value.front() != '/')
        value = prefix_directory() + "/" + value;
    while (value.size() > 1 && value.back() == '/')
        value.pop_back();
    return value;
}

// Never destroyed: other modules may resolve paths from their unload entries.
Namespace& dos_namespace()
{
    static auto* space = new Namespace;
    Namespace& ns = *space;
    if (ns.prefix_generation != prefix_generation()) {
        ns.prefix_generation = prefix_generation();
        ns.settings_generation = 0;
        ns.drive = 'C';
        for (auto& components : ns.current)
            components.clear();
    }
    unsigned settings = system_settings_generation();
    if (ns.settings_generation != settings) {
        ns.settings_generation = settings;
        for (int i = 0; i < kDriveCount; ++i) {
            std::string root = root_from_setting(system_setting("Drives", std::string(1, static_cast<char>('A' + i))));
            if (root != ns.roots[i])
                ns.current[i].clear();
            ns.roots[i] = std::move(root);
        }
    }
    return ns;
}

bool has_control_character(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20)
            return true;
    return false;
}

} // namespace

std::optional<DosPath> parse_dos_path(std::string_view text)
{
    if (text.empty() || text.size() > kMaxDosPath || has_control_character(text))
        return std::nullopt;
    DosPath path;
    path.drive = current_drive();
    bool named_drive = text.size() >= 2 && text[1] == ':';
    if (named_drive) {
        if (!is_drive_letter(text[0]))
            return std::nullopt;
        path.drive = fold_upper(text[0]);
        text.remove_prefix(2);
    }
    if (text.find(':') != std::string_view::npos)
        return std::nullopt;
    if (!named_drive && text.size() >= 2 && is_separator(text[0]) && is_separator(text[1]))
        return std::nullopt; // \\server\share
    if (text.empty() || !is_separator(text.front()))
        path.components = current_directory(path.drive);
    while (!text.empty()) {
        size_t end = 0;
        while (end < text.size() && !is_separator(text[end]))
            ++end;
        std::string_view component = text.substr(0, end);
        text.remove_prefix(end < text.size() ? end + 1 : end);
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            if (!path.components.empty())
                path.components.pop_back(); // at the root ".." stays at the root
            continue;
        }
        path.components.emplace_back(component);
    }
    return path;
}

std::string format_dos_path(const DosPath& path)
{
    std::string text {path.drive, ':', '\\'};
    for (size_t i = 0; i < path.components.size(); ++i) {
        if (i > 0)
            text += '\\';
        text += path.components[i];
    }
    return text;
}

std::string drive_root(char drive)
{
    if (!is_drive_letter(drive))
        return {};
    return dos_namespace().roots[index_of(drive)];
}

std::string join_host(const std::string& folder, std::string_view name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

std::optional<std::string> find_entry(const std::string& folder, std::string_view name)
{
    return find_host_entry(folder, name);
}

HostLocation locate(const DosPath& path)
{
    HostLocation location;
    location.host_path = drive_root(path.drive);
    if (location.host_path.empty())
        return location;
    location.exists = true;
    for (const std::string& component : path.components) {
        std::optional<std::string> found;
        if (location.exists)
            found = find_entry(location.host_path, component);
        location.exists = found.has_value();
        location.disk_names.push_back(found ? *found : host_spelling(component));
        location.host_path = join_host(location.host_path, location.disk_names.back());
    }
    return location;
}

std::optional<std::vector<std::string>> dos_components(const DosPath& path)
{
    std::string folder = drive_root(path.drive);
    if (folder.empty())
        return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& component : path.components) {
        std::optional<std::string> found = find_entry(folder, component);
        std::optional<std::string> dos_name = found ? dos_name_in(folder, *found) : std::nullopt;
        if (!dos_name)
            return std::nullopt;
        names.push_back(std::move(*dos_name));
        folder = join_host(folder, *found);
    }
    return names;
}

char current_drive() { return dos_namespace().drive; }

void set_current_drive(char drive)
{
    if (is_drive_letter(drive))
        dos_namespace().drive = fold_upper(drive);
}

std::vector<std::string> current_directory(char drive)
{
    if (!is_drive_letter(drive))
        return {};
    return dos_namespace().current[index_of(drive)];
}

void set_current_directory(char drive, std::vector<std::string> components)
{
    if (is_drive_letter(drive))
        dos_namespace().current[index_of(drive)] = std::move(components);
}

// ---- The public mapping ------------------------------------------------------------

std::string dos_to_host_path(std::string_view dos_path)
{
    std::optional<DosPath> path = parse_dos_path(dos_path);
    return path ? locate(*path).host_path : std::string();
}

std::string dos_full_path(std::string_view dos_path)
{
    std::optional<DosPath> path = parse_dos_path(dos_path);
    if (!path || drive_root(path->drive).empty())
        return {};
    return format_dos_path(*path);
}

namespace {

// The components of an absolute host path, "." and ".." folded.
std::vector<std::string> host_components(std::string_view path)
{
    std::vector<std::string> components;
    while (!path.empty()) {
        size_t end = path.find('/');
        std::string_view component = path.substr(0, end);
        path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            if (!components.empty())
                components.pop_back();
            continue;
        }
        components.emplace_back(component);
    }
    return components;
}

bool starts_with(const std::vector<std::string>& path, const std::vector<std::string>& root)
{
    if (root.size() > path.size())
        return false;
    for (size_t i = 0; i < root.size(); ++i)
        if (path[i] != root[i])
            return false;
    return true;
}

} // namespace

std::string host_to_dos_path(std::string_view host_path)
{
    if (host_path.empty() || has_control_character(host_path))
        return {};
    std::string absolute(host_path);
    if (absolute.front() != '/') {
        char folder[4096];
        if (!::getcwd(folder, sizeof folder))
            return {};
        absolute = std::string(folder) + "/" + absolute;
    }
    std::vector<std::string> components = host_components(absolute);
    const Namespace& ns = dos_namespace();
    int best = -1;
    size_t best_length = 0;
    for (int i = 0; i < kDriveCount; ++i) {
        if (ns.roots[i].empty())
            continue;
        std::vector<std::string> root = host_components(ns.roots[i]);
        if (starts_with(components, root) && (best < 0 || root.size() > best_length)) {
            best = i;
            best_length = root.size();
        }
    }
    if (best < 0)
        return {};
    DosPath path {static_cast<char>('A' + best), {}};
    std::string folder = ns.roots[best];
    bool exists = true;
    for (auto it = components.begin() + static_cast<std::ptrdiff_t>(best_length); it != components.end(); ++it) {
        std::optional<std::string> dos_name = exists ? dos_name_in(folder, *it) : std::nullopt;
        exists = dos_name.has_value();
        if (!dos_name)
            dos_name = host_name_to_ansi(*it); // not there (yet): its long name
        if (!dos_name || dos_name->find_first_of("\\:") != std::string::npos)
            return {}; // a host name that no DOS path can spell
        path.components.push_back(std::move(*dos_name));
        folder = join_host(folder, *it);
    }
    return format_dos_path(path);
}

} // namespace win

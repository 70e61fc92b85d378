// The DOS path namespace inside the kernel.
//
// A DOS path names a drive letter and the components below the drive's root.
// Drives map to host folders through [Drives] of system.ini; each drive has a
// current directory (its components' DOS names) and there is a current
// drive. The namespace follows the prefix: a new prefix resets it to C: at its
// root, and an edited system.ini remaps the drives (a drive whose folder changed
// goes back to its root).
//
// Parsing rules: "\" and "/" both separate; an optional "X:" names the drive
// (else the current one); a leading separator starts at the drive's root, else
// at the drive's current directory; empty components are skipped; "." stays;
// ".." goes up but never above the root. A path with a control character, a
// ":" after the drive, a UNC prefix ("\\server") or more than kMaxDosPath
// characters is malformed. Wildcards are ordinary characters here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

constexpr size_t kMaxDosPath = 4096;

struct DosPath {
    char drive = 'C';                    // 'A'..'Z'
    std::vector<std::string> components; // below the root
};

// Nothing when malformed (the drive may still be unmapped).
std::optional<DosPath> parse_dos_path(std::string_view text);
// "C:\DIR\FILE", or "C:\" for the root.
std::string format_dos_path(const DosPath& path);

// The host folder of a drive ('A'..'Z', either case), empty when unmapped.
std::string drive_root(char drive);

struct HostLocation {
    std::string host_path;              // empty when the drive is unmapped
    std::vector<std::string> disk_names; // the components as found on disk (as given where missing)
    bool exists = false;                 // every component was found
};
// Looks each component up as find_entry does; a missing one is spelt in UTF-8.
HostLocation locate(const DosPath& path);
// The DOS names (8.3 or aliases) of the components of an existing path;
// nothing when a component does not exist or the drive is unmapped.
std::optional<std::vector<std::string>> dos_components(const DosPath& path);

// The host entry of a folder that a component (1252) names: spelt exactly so,
// else by its DOS name, else by its long name, ignoring case (see
// DirectoryNames.h); nothing when there is none.
std::optional<std::string> find_entry(const std::string& folder, std::string_view name);
// folder + "/" + name, without doubling the slash of "/".
std::string join_host(const std::string& folder, std::string_view name);

// The current drive ('A'..'Z') and the current directory of a drive.
char current_drive();
void set_current_drive(char drive);
std::vector<std::string> current_directory(char drive);
void set_current_directory(char drive, std::vector<std::string> components);

} // namespace win

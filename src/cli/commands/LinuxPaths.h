// Linux paths at the command's edge. The library and its layer speak DOS
// paths (drive letters mapped by the prefix, 8.3 names and their aliases);
// a shell speaks Linux paths. These turn one into the other.
#pragma once

#include <string>
#include <vector>

namespace cli {

// The DOS path of a start path: an existing Linux path (file or directory,
// relative to the working directory; a directory gets a trailing "\"), else
// a DOS path that names an existing file or directory, or a folder holding a
// wildcard pattern. False with "no such file or directory: PATH" otherwise,
// and with a message when the Linux path lies under no drive (Z:, the root,
// reaches every path unless the prefix switches it off).
bool start_path_for(const std::string& path, std::string& dos_path, std::string& error);

// Replaces each DOS path with the absolute Linux path of the file it names
// (an alias resolves to the long name; a directory loses its trailing "\\").
// False with a message naming the first that names nothing, unless the path
// need not exist (a name to save under): then only its drive must be mapped.
enum class PathMustExist { Yes, No };
bool linux_paths_of(std::vector<std::string>& paths, std::string& error, PathMustExist must_exist = PathMustExist::Yes);

// True when a Linux path names an existing file (or directory); else false
// with "no such file: PATH", the message every command gives for one.
bool file_exists(const std::string& path, std::string& error);

} // namespace cli

// Whole-file reads and crash-safe whole-file writes for the configuration
// files (system.ini, win.ini, private profiles).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

// Configuration files larger than this are treated as unreadable, and never
// rewritten (a rewrite would have to drop what was not read).
constexpr size_t kMaxConfigFileSize = 16 * 1024 * 1024;

// The bytes of a regular file; nothing when it is missing, unreadable, not a
// regular file or larger than kMaxConfigFileSize.
std::optional<std::string> read_config_file(const std::string& host_path);

// Replaces the file with bytes, the one way every whole file the layer and
// the command write (profiles, snapshots, transcripts) is written. What is
// at the path decides how:
//
//   nothing, a regular file     | a temporary file beside it, flushed to disk,
//                               | renamed over it: a reader (or a crash) sees
//                               | the old file or the new one, never a mixture;
//                               | an existing file keeps its permissions
//   a symbolic link             | followed to its end; the file it names is
//                               | replaced that way, and the link stays
//   a device, a FIFO            | written in place, never replaced (/dev/null,
//                               | /dev/stdout, a pipe)
//   a directory, a socket       | refused
//
// On any failure the temporary file is removed, the target is untouched, and
// the result is false, with the reason naming the path in *error when given.
bool replace_file_atomically(const std::string& host_path, std::string_view bytes, std::string* error = nullptr);

// Whether replace_file_atomically would refuse what is at the path (a folder,
// a socket), so that a caller can say so before doing the work; false with the
// reason in *error.
bool is_writable_target(const std::string& host_path, std::string* error = nullptr);

// Creates the file with bytes only when nothing exists at that path yet
// (the same way, but never replacing anything); true when the file exists afterwards.
bool create_file_once(const std::string& host_path, std::string_view bytes);

} // namespace win

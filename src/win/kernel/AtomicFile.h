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

// Replaces the file with bytes: writes a temporary file in the same folder,
// flushes it to disk, then renames it over the target, so that a reader (or a
// crash) sees the old file or the new one, never a mixture. A symbolic link is
// followed, and an existing file keeps its permissions. On any failure the
// temporary file is removed, the target is untouched, and the result is false.
bool replace_file_atomically(const std::string& host_path, std::string_view bytes);

// Creates the file with bytes only when nothing exists at that path yet
// (the same way, but never replacing anything); true when the file exists afterwards.
bool create_file_once(const std::string& host_path, std::string_view bytes);

} // namespace win

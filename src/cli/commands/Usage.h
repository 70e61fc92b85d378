// What quillbox --help says beyond the commands' own help, and what the
// manual page says besides: the notes on text, limits, files and paths, the
// exit codes, the prefix and examples. One source for both.
#pragma once

#include <span>

namespace cli {

struct UsageNote {
    const char* heading; // "text", "limits", ...
    const char* text;    // lines, each indented by two spaces and ended by "\n"
};

// The notes --help prints after the list of commands.
std::span<const UsageNote> usage_notes();

// For the manual page: the exit codes, the prefix, the script language in
// brief and examples, each a note of the same form.
std::span<const UsageNote> manual_notes();

} // namespace cli

// zenity's spellings of the dialogs, accepted beside the subcommands' own
// names: "--entry" is entry, "--list" the row list with zenity's habits
// (rows kept in their order, answers joined by "|"), and so on.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace cli {

struct ZenitySpelling {
    const char* zenity;                // "--list"
    const char* command;               // "columns"
    std::vector<const char*> defaults; // options put before the user's, so that the user's win
};

std::span<const ZenitySpelling> zenity_spellings();

// The subcommand and arguments a zenity spelling stands for; false when name
// is no zenity spelling. A zenity dialog that quillbox lacks is refused with
// a message naming it (true, empty command, the message in error).
bool translate_zenity(const std::string& name, const std::vector<std::string>& arguments, std::string& command,
                      std::vector<std::string>& translated, std::string& error);

} // namespace cli

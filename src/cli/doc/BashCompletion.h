// Bash completion for quillbox, written from the same tables as --help:
// the commands, and for each the options its help names.
#pragma once

#include <ostream>
#include <set>
#include <string>

namespace cli {

// The options a help text names ("--title", "--3d", ...), each once.
std::set<std::string> options_in(const std::string& help);

void write_bash_completion(std::ostream& out);

} // namespace cli

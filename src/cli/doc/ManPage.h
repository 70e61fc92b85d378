// The manual page quillbox(1), written in man(7) from the same tables as
// quillbox --help: the commands with their help, the usage notes and the
// manual's own notes (exit codes, the prefix, scripts, examples).
#pragma once

#include <ostream>
#include <string>

namespace cli {

void write_man_page(std::ostream& out, const std::string& version);

} // namespace cli

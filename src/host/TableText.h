// Text between a table stored in UTF-8 (CSV files, SQLite databases) and the
// host, which works in the layer's code page 1252 as the dialog does.
#pragma once

#include <string>
#include <string_view>

namespace host {

// A stored text as code page 1252. Bytes that are not UTF-8 are taken as
// code page 1252 already (a CSV file written by a Windows program). A
// character the code page lacks shows as '?', and the first such character
// of the process is reported on stderr, naming it.
std::string ansi_from_table_text(std::string_view stored);

} // namespace host

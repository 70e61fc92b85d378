// File names between the host and the DOS namespace.
//
// Host file names are UTF-8; names inside the layer are Windows ANSI (code
// page 1252), as the exports take them. What the namespace needs of the one
// converter (CodePage1252.h): a name's characters one by one, so that a name
// with a character outside the code page still gets an alias.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

constexpr int kNotAnsi = -1;

// The characters of a host name as 1252 bytes (0..255), one entry per
// character; kNotAnsi for a character 1252 lacks and for each byte of an
// invalid UTF-8 sequence.
std::vector<int> ansi_characters(std::string_view host_name);
// The 1252 spelling of a host name; nothing when any character has none.
std::optional<std::string> host_name_to_ansi(std::string_view host_name);
// The UTF-8 spelling of a 1252 name (every byte has one).
std::optional<std::string> ansi_name_to_host(std::string_view ansi_name);

} // namespace win

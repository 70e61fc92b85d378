// DOS wildcards, for file names as long as the host allows.
//
// - Letters compare ignoring case (code page 1252: é matches É).
// - "*" matches any run of characters, dots included ("*.TXT" finds A.B.TXT).
// - "?" matches one character other than ".". A run of "?" that reaches the
//   pattern's end or a "." may also match fewer characters, as DOS fills a
//   name field: "FILE?.TXT" finds FILE.TXT and FILE1.TXT.
// - A pattern ending in ".*" also matches names without a dot: "*.*" matches
//   every name, "README.*" finds README.
// - A pattern ending in "." (other than "." and "..") matches only names without
//   a dot: "*." finds the files without an extension.
#pragma once

#include <string_view>

namespace win {

bool match_dos_wildcard(std::string_view pattern, std::string_view name);

} // namespace win

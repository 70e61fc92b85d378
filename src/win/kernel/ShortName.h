// The DOS names of a host directory's entries: 8.3 names and their aliases.
//
// A 16-bit program sees every entry of a directory under a name of at most
// eight characters, a dot and three more. An entry whose name (in code page
// 1252) is such a name after upper-casing is seen under that name, as it is
// spelt on disk. Every other entry gets an alias, as a long-name file system
// shows its files to a 16-bit program: up to six characters of the name, "~",
// a digit, and up to three characters of the extension, in capitals
// ("with space.txt" -> WITHSP~1.TXT).
//
// Which entries keep their name:
// - the name is valid 8.3: one dot at most, one to eight characters before it,
//   one to three after it, none of " * + , / : ; < = > ? [ \ ] | . or blanks
//   or control characters inside, and every character in code page 1252;
// - of names equal but for case ("Readme.txt", "README.TXT"), only the one a
//   case-blind lookup of the name finds keeps it: the one spelt in capitals,
//   else the first in byte order. The others get aliases.
//
// How an alias is made:
// - the basis: the name without leading dots, split at its last dot; spaces
//   and dots dropped; letters in capitals, accented 1252 letters as their
//   plain letter (ü -> U), characters 8.3 does not allow and characters
//   outside 1252 as "_"; the first six characters before the dot ("_" when
//   none are left) and the first three after it;
// - the number: the entries that share a basis are taken in byte order of
//   their host names; the first four get the lowest digit not taken ("~1" to
//   "~4" in a directory without other claims on them); the fifth and later
//   get two characters of the basis, four hexadecimal digits of a hash of the
//   host name, "~" and the lowest free digit (LO1A2B~1.TXT).
// So a file keeps its alias whatever happens to entries of other bases and to
// entries of its basis that sort after it, and a hashed alias changes only
// when another name of the same hash comes or goes. Names that are valid 8.3
// are settled first, so a real file called LONGNA~1.TXT moves an alias, never
// the other way round. Every DOS name of a directory is distinct ignoring case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// True when a 1252 name is a valid 8.3 name (either case).
bool is_short_name(std::string_view ansi_name);

struct DirectoryName {
    std::string host_name;                // as on disk
    std::string dos_name;                 // what DOS sees: 8.3, 1252; never empty
    std::optional<std::string> long_name; // the host name in 1252, when it has a spelling there
};

// The DOS names of the entries of one directory, given their host names
// ("." and ".." excluded, each once), in the order given. An entry is left
// out only when every alias of its basis is taken (over half a million
// names of one basis in a directory).
std::vector<DirectoryName> short_names_of(const std::vector<std::string>& host_names);

} // namespace win

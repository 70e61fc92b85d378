// The entries of a directory's folder file: "pdoxwork.ini", section [Folder].
//
// The section begins at the first line whose first eight characters are
// exactly "[Folder]" and ends at the next line starting with "[" (or the end
// of the file). Each non-empty line of it names one entry: the line is
// lower-cased and its first space-separated word is the entry.
#pragma once

#include "quillbox/text/TextString.h"

#include <vector>

namespace quillbox {

// Whether an entry's extension (everything after its first ".") is accepted
// by one of the comma-separated patterns: a pattern accepts the entries whose
// extension equals its own, ignoring case, and "*" as extension accepts all
// ("*.*" every entry, "*" only entries without a ".").
bool folder_entry_matches(const TextString& entry, const char* patterns);

// The matching entries of directory + "\pdoxwork.ini", in file order. A
// missing file, or one without a [Folder] section, gives none.
std::vector<TextString> ReadFolderEntries(const TextString& directory, const char* patterns);

// The path of directory's folder file (one backslash between the two).
TextString folder_file_path(const TextString& directory);

} // namespace quillbox

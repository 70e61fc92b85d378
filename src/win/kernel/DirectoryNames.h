// A host folder seen through the DOS namespace: its entries under their DOS
// names (ShortName.h), and the way back from a DOS name to the host entry.
//
// Nothing is cached: each call reads the folder, so a listing or a lookup is
// always right for the folder as it is now, at the price of one directory
// read per component that is not found under its own spelling.
#pragma once

#include "win/kernel/ShortName.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// The entries of a host folder ("." and ".." left out), in no set order;
// empty when it cannot be read.
std::vector<DirectoryName> read_directory_names(const std::string& folder);

// The host name of the entry that a 1252 name names in a folder, in this order:
// the entry spelt exactly so (in UTF-8), the entry whose DOS name it is, the
// first entry in byte order whose long name it is, each ignoring case.
std::optional<std::string> find_host_entry(const std::string& folder, std::string_view ansi_name);

// The DOS name of an existing entry of a folder, nothing when there is none.
std::optional<std::string> dos_name_in(const std::string& folder, std::string_view host_name);

// The host spelling of a 1252 name for an entry about to be made: UTF-8, or
// the bytes as given when the name holds a byte 1252 leaves undefined.
std::string host_spelling(std::string_view ansi_name);

} // namespace win

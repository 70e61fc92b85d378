// Lays out compiled resources: each dialog as a binary DIALOG resource (the
// Windows 3.x DLGTEMPLATE layout), the name table (resource type 15) that maps
// the template names to their numbers, and the directory of all of them (the
// layout of src/win/kernel/resource/ResourceFormat.h).
#pragma once

#include "Script.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

using Bytes = std::vector<uint8_t>;

// The DLGTEMPLATE bytes of one dialog.
Bytes dialog_template_bytes(const DialogSpec& dialog);

// The numbers of the dialogs: 1 to n in the byte order of their names
// (upper-cased), as the name table gives them. Same order as the result of
// numbered_dialogs.
std::vector<const DialogSpec*> numbered_dialogs(const Script& script);

// The name table for dialogs numbered by position + 1, ending with a zero
// length word.
Bytes name_table_bytes(const std::vector<const DialogSpec*>& numbered);

// The whole directory: DIALOG resources 1..n and the name table.
Bytes resource_directory_bytes(const Script& script);

} // namespace rc

// The ordinal table of the library, generated from exports.tab: the built
// exports with their names, ordinals and addresses, as GetProcAddress reads it.
#pragma once

#include "win/windows.h"

#include <cstddef>

namespace quillbox {

extern const win::ExportEntry kExportIndex[];
extern const size_t kExportIndexSize;

} // namespace quillbox

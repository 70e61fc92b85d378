// The quillbox command's compiled resources: its own dialog templates, as a
// resource directory generated at build time from commands.rcs by tools/rc.
#pragma once

#include <cstddef>

namespace cli {

extern const unsigned char kCommandResources[];
extern const size_t kCommandResourcesSize;

} // namespace cli

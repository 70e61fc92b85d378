// The library's compiled resources: the 50 dialog templates and the name
// table that maps their names to their numbers, as one resource directory
// (the layout of win/kernel/resource/ResourceFormat.h). The bytes are
// generated at build time from quillbox.rcs by tools/rc; the module entry hands
// them to the system layer in its ModuleImage.
#pragma once

#include <cstddef>
#include <span>

namespace quillbox {

extern const unsigned char kQuillboxResources[];
extern const size_t kQuillboxResourcesSize;

inline std::span<const unsigned char> quillbox_resources()
{
    return {kQuillboxResources, kQuillboxResourcesSize};
}

} // namespace quillbox

#include "win/kernel/LayerFolder.h"

#include <dlfcn.h>

namespace win {

std::string layer_folder()
{
    // Any address inside the layer names its object; this function's own will do.
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&layer_folder), &info) || !info.dli_fname)
        return ".";
    const std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

} // namespace win

#include "win/kernel/LayerFolder.h"

#include <link.h>

namespace win {
namespace {

struct Search {
    uintptr_t address;       // an address inside the layer
    std::string object;      // the path of the object holding it
};

// Whether one of the object's loaded segments holds the address.
int holds_address(dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<Search*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        if (segment.p_type == PT_LOAD && search->address - start < segment.p_memsz) {
            search->object = info->dlpi_name ? info->dlpi_name : "";
            return 1;
        }
    }
    return 0;
}

std::string find_layer_folder()
{
    // The loader's list of objects rather than dladdr, which would also
    // look for the nearest symbol through a thousand of them.
    Search search {reinterpret_cast<uintptr_t>(&find_layer_folder), {}};
    dl_iterate_phdr(holds_address, &search);
    const size_t slash = search.object.rfind('/');
    return slash == std::string::npos ? "." : search.object.substr(0, slash);
}

} // namespace

std::string layer_folder()
{
    static const std::string folder = find_layer_folder();
    return folder;
}

} // namespace win

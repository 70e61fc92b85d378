#include "win/display/SdlLoader.h"

#include "win/kernel/LayerFolder.h"

#include <dlfcn.h>

namespace win::display {
namespace {

constexpr const char* kSharedObject = "libquillbox-win-sdl.so";
constexpr const char* kEntry = "quillbox_create_sdl_backend";

using CreateBackend = Backend* (*)();

// The entry of the backend's object, opened once; null with dlerror's message.
CreateBackend load_entry(std::string& error)
{
    static CreateBackend entry = nullptr;
    if (entry)
        return entry;
    const std::string path = layer_folder() + "/" + kSharedObject;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = std::string("the SDL2 display could not start: ") + dlerror();
        return nullptr;
    }
    entry = reinterpret_cast<CreateBackend>(dlsym(handle, kEntry));
    if (!entry)
        error = std::string("the SDL2 display could not start: ") + path + " has no " + kEntry;
    return entry;
}

} // namespace

std::unique_ptr<Backend> create_sdl_backend(std::string& error)
{
    CreateBackend entry = load_entry(error);
    return entry ? std::unique_ptr<Backend>(entry()) : nullptr;
}

} // namespace win::display

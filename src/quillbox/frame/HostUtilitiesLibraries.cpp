// QBLOADLIBRARY and QBFREELIBRARY.
//
// The library keeps a count of the references QBLOADLIBRARY took on each
// module, and QBFREELIBRARY gives back only those: a stale or foreign handle
// (the 3-D module the dialogs call into, or this library itself) can never be
// freed from under its users.
#include "quillbox.h"
#include "quillbox/frame/HostUtilities.h"
#include "quillbox/frame/ModuleObject.h"
#include "win/windows.h"

#include <map>

namespace quillbox {
namespace {

// Handles above 32 are modules; 32 or less are LoadLibrary's error codes.
constexpr uint16_t kLastErrorCode = 32;

using LoadedLibraries = std::map<win::HINSTANCE, int>;

constinit ModuleObject<LoadedLibraries> g_loaded_libraries;

} // namespace

void construct_loaded_libraries()
{
    g_loaded_libraries.construct();
}

void destroy_loaded_libraries()
{
    g_loaded_libraries.destroy();
}

} // namespace quillbox

using quillbox::g_loaded_libraries;
using quillbox::kLastErrorCode;

extern "C" {

// Stores LoadLibrary's result through handle (also an error code of 32 or
// less; a null pointer stores nothing). Result: 1 when the library was loaded.
int16_t QBLOADLIBRARY(const char* name, int16_t* handle)
{
    win::HINSTANCE module = win::LoadLibrary(name ? name : "");
    if (handle)
        *handle = static_cast<int16_t>(module);
    if (module <= kLastErrorCode)
        return 0;
    ++(*g_loaded_libraries)[module];
    return 1;
}

// Frees one reference that QBLOADLIBRARY took; anything else (0, an error
// code, a handle it did not give out or already gave back) does nothing.
void QBFREELIBRARY(int16_t handle)
{
    auto module = static_cast<win::HINSTANCE>(handle);
    if (module <= kLastErrorCode)
        return;
    auto loaded = g_loaded_libraries->find(module);
    if (loaded == g_loaded_libraries->end())
        return;
    if (--loaded->second == 0)
        g_loaded_libraries->erase(loaded);
    win::FreeLibrary(module);
}

} // extern "C"

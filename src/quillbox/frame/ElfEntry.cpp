// The shared object's load and unload entries: what the run-time start and
// the exit procedure are on Windows.
//
// On load the library makes itself known to the system layer's module table
// (so that LoadLibrary("QUILLBOX.DLL") and GetProcAddress find it), builds its
// module-wide objects in their fixed order and runs LIBMAIN. On unload (dlclose
// or process exit) WEP destroys them in reverse.
#include "quillbox.h"
#include "quillbox/frame/ExportIndex.h"
#include "quillbox/frame/ModuleLifecycle.h"
#include "quillbox/resources/QuillboxResources.h"
#include "win/windows.h"

namespace {

win::HINSTANCE g_instance = 0;

__attribute__((constructor)) void library_loaded()
{
    const win::ModuleImage image {"QUILLBOX", quillbox::kExportIndex, quillbox::kExportIndexSize,
                                  quillbox::kQuillboxResources, quillbox::kQuillboxResourcesSize};
    g_instance = win::register_module(image);
    quillbox::construct_module_objects();
    LIBMAIN(g_instance, 0, 0, "");
}

__attribute__((destructor)) void library_unloaded()
{
    WEP(0);
    win::unregister_module(g_instance);
}

} // namespace

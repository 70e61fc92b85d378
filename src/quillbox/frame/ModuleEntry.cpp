// LIBMAIN and WEP: the library's start-up function and exit procedure.
#include "quillbox.h"
#include "quillbox/frame/ModuleLifecycle.h"
#include "quillbox/frame/Settings.h"
#include "quillbox/frame/ThreeDLook.h"
#include "win/windows.h"

extern "C" {

int16_t LIBMAIN(uint16_t instance, uint16_t, uint16_t heap_size, const char*)
{
    if (heap_size != 0)
        win::UnlockSegment(static_cast<win::UINT>(-1));
    if (quillbox::settings().instance == 0)
        quillbox::settings().instance = instance;
    return 1;
}

// Runs once, however often it is called: the objects are gone afterwards.
int16_t WEP(int16_t)
{
    if (!quillbox::module_objects_live())
        return 1;
    quillbox::release_3d_look();
    quillbox::destroy_module_objects();
    return 1;
}

} // extern "C"

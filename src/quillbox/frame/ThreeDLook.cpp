#include "quillbox/frame/ThreeDLook.h"

#include "quillbox.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

using InstanceFunction = win::BOOL (*)(win::HINSTANCE);

// Calls the 3-D module's function of that name with the library's instance,
// when the module exports it.
void call_3d_function(const char* name)
{
    auto function = reinterpret_cast<InstanceFunction>(win::GetProcAddress(settings().library_3d, name));
    if (function)
        function(settings().instance);
}

} // namespace

void release_3d_look()
{
    Settings& state = settings();
    if (!state.look_3d)
        return;
    call_3d_function("Ctl3dUnregister");
    win::FreeLibrary(state.library_3d);
    state.look_3d = false;
    state.library_3d = 0;
}

} // namespace quillbox

extern "C" void QBSET3D(void)
{
    using namespace quillbox;
    Settings& state = settings();
    if (state.look_3d)
        return;
    state.library_3d = win::LoadLibrary("CTL3DV2.DLL");
    if (state.library_3d <= 32)
        return;
    call_3d_function("Ctl3dRegister");
    state.look_3d = true;
}

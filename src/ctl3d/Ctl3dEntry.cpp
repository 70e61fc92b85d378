// The module's load and unload entries and its ordinal table.
#include "ctl3d/Ctl3d.h"

#include "win/windows.h"

namespace {

const win::ExportEntry kExports[] = {
    {"Ctl3dSubclassDlg", 2, reinterpret_cast<win::FARPROC>(&Ctl3dSubclassDlg)},
    {"Ctl3dEnabled", 5, reinterpret_cast<win::FARPROC>(&Ctl3dEnabled)},
    {"Ctl3dRegister", 12, reinterpret_cast<win::FARPROC>(&Ctl3dRegister)},
    {"Ctl3dUnregister", 13, reinterpret_cast<win::FARPROC>(&Ctl3dUnregister)},
    {"Ctl3dAutoSubclass", 16, reinterpret_cast<win::FARPROC>(&Ctl3dAutoSubclass)},
    {"Ctl3dSubclassDlgEx", 21, reinterpret_cast<win::FARPROC>(&Ctl3dSubclassDlgEx)},
};

win::HINSTANCE g_instance = 0;

__attribute__((constructor)) void module_loaded()
{
    g_instance = win::register_module({"CTL3DV2", kExports, sizeof kExports / sizeof kExports[0], nullptr, 0});
    win::render::set_look_source(ctl3d::look_of);
}

__attribute__((destructor)) void module_unloaded()
{
    // Nothing of the module's code may be called once it is unloaded.
    ctl3d::set_auto_subclass(false);
    ctl3d::restore_all_colors();
    win::render::set_look_source(nullptr);
    win::unregister_module(g_instance);
}

} // namespace

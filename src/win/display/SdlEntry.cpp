// The one entry of the SDL2 backend's shared object, looked up by name when
// the layer opens it (SdlLoader.cpp).
#include "win/display/SdlBackend.h"

extern "C" win::display::Backend* quillbox_create_sdl_backend()
{
    return new win::display::SdlBackend();
}

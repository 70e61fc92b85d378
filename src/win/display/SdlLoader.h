// The SDL2 backend lives in a shared object of its own beside the layer
// (libquillbox-win-sdl.so), so that SDL2 and the desktop libraries it needs
// are loaded only by a program that shows windows on a desktop.
#pragma once

#include "win/display/Backend.h"

#include <memory>
#include <string>

namespace win::display {

// A new, unopened SDL2 backend; null with a message when its shared object
// cannot be loaded. The object stays loaded for the rest of the process:
// SDL2 and the X11 and Wayland clients beneath it are not made to be unloaded.
std::unique_ptr<Backend> create_sdl_backend(std::string& error);

} // namespace win::display

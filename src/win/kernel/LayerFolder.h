// Where the system layer's shared object was loaded from. What is made to be
// opened beside the layer at run time (the SDL2 backend, the modules that
// LoadLibrary finds by default, a host's plug-ins) is installed in the same
// folder, in the build tree as after installation, so the layer's own path
// finds it without a search path or the current directory.
#pragma once

#include <string>

namespace win {

// The folder, without a trailing slash; "." when the loader cannot say.
std::string layer_folder();

} // namespace win

// The quillbox command as a module of the system layer: it holds the
// command's own dialog templates, so that DialogBoxParam finds them by name
// as it finds the library's.
#pragma once

#include "win/windows.h"

namespace cli {

// The command's module, registered with the layer on first use.
win::HINSTANCE command_instance();

} // namespace cli

// The file browser's module-wide objects.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

struct BrowserState {
    TextString help_file_name; // F1 opens this help file; empty: no help
};

extern ModuleObject<BrowserState> g_browser;

} // namespace quillbox

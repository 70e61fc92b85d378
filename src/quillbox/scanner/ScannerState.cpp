#include "quillbox/scanner/ScannerState.h"

namespace quillbox {

constinit ModuleObject<ScannerState> g_scanner_state;

void construct_method_scanner()
{
    g_scanner_state.construct();
}

void destroy_method_scanner()
{
    g_scanner_state.destroy();
}

} // namespace quillbox

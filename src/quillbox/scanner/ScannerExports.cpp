// The method scanner's exports. Results point into the module-wide Uses and
// Type texts and stay valid until the next SCANFORMETHODS call.
#include "quillbox.h"
#include "quillbox/scanner/MethodScanner.h"

extern "C" {

const char* SCANFORMETHODS(const char* file_name, const char* catalogue, const char* object_name, int16_t whole_catalogue)
{
    quillbox::ScannerState& state = quillbox::g_scanner_state.get();
    quillbox::scan_for_methods(state, {file_name, catalogue, object_name, whole_catalogue != 0});
    return state.uses_text.c_str();
}

const char* GETTYPEMETHOD(void)
{
    return quillbox::g_scanner_state->type_text.c_str();
}

} // extern "C"

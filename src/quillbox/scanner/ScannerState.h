// The method scanner's module-wide state: the two result texts and the
// markers that frame each method in the scanned source.
//
// Built at module start (construct_method_scanner) and destroyed at module
// end (destroy_method_scanner). Each SCANFORMETHODS call empties and refills
// both texts; their characters stay valid until the next call.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

struct ScannerState {
    TextString uses_text;                      // result of SCANFORMETHODS
    TextString type_text;                      // result of GETTYPEMETHOD
    TextString begin_marker {";|BeginMethod|"}; // 14 characters, exact case
    TextString end_marker {";|EndMethod|"};     // 12 characters, exact case
};

extern ModuleObject<ScannerState> g_scanner_state;

void construct_method_scanner();
void destroy_method_scanner();

} // namespace quillbox

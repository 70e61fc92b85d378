// MethodScanner: one run of SCANFORMETHODS.
//
// Reads exported ObjectPAL method source, each method between a begin line
// ";|BeginMethod|object|method|..." and an end line ";|EndMethod|...". It
// collects the Type and Uses sections of one object (every object when the
// object name is empty), notes which catalogued methods the code calls, and
// rewrites both sections so they declare those methods (or, with the whole
// catalogue, every catalogued method) and the array types the declarations
// use. Both results end every line with "\r\n".
//
// A file that cannot be opened reads as an empty one. A file that ends
// inside a collected section keeps the lines collected up to its end.
#pragma once

#include "quillbox/scanner/ScannerState.h"

namespace quillbox {

struct ScanRequest {
    const char* file_name = "";    // DOS path of the method source
    const char* catalogue = "";    // name, declaration, name, ... one a line
    const char* object_name = "";  // empty: every object
    bool whole_catalogue = false;  // declare every catalogued method
};

// Replaces state's Uses text and Type text with the results of the scan.
// Null texts in the request count as empty.
void scan_for_methods(ScannerState& state, const ScanRequest& request);

} // namespace quillbox

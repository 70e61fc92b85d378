// Bringing the collected Type section up to date with the array types that
// the Uses text names.
#pragma once

#include "quillbox/scanner/ScannerPatterns.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

// True when uses names (any letter case) one of the four array types.
bool names_array_type(const TextString& uses);

// With a Type section: inserts the declaration of each named type that it
// lacks directly after its leading word "type" (so the inserted lines come
// out in reverse table order, and the word becomes "Type"); a section that
// does not start with "type" gains nothing. Without one: type becomes a new
// block "Type\n", a line per named type, "endType".
void update_type_text(TextString& type, const TextString& uses, bool section_found, const ScannerPatterns& patterns);

} // namespace quillbox

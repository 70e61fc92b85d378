// The patterns the method scanner searches with, compiled at the start of
// each scan. (Method headers have a finder of their own, MethodHeader.h.)
#pragma once

#include "quillbox/text/pattern/Pattern.h"

#include <array>

namespace quillbox {

// One of the four array types that catalogued declarations use.
struct ArrayType {
    const char* name;          // as it appears in a declaration
    const char* declaration;   // replaces the leading "type" of a Type section
    const char* block_line;    // its line in a new Type block
    const char* pattern;       // finds an existing declaration, any spacing
};

// In the order the Type text is brought up to date.
extern const std::array<ArrayType, 4> kArrayTypes;

struct ScannerPatterns {
    ScannerPatterns();

    Pattern identifier;     // [A-Za-z0-9_]+
    Pattern uses_block;     // "uses", blanks, "objectpal"
    Pattern type_keyword;   // "type" at the very start
    std::array<Pattern, 4> array_declarations; // one per kArrayTypes entry
};

} // namespace quillbox

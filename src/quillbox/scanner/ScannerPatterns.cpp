#include "quillbox/scanner/ScannerPatterns.h"

namespace quillbox {

// The declaration patterns put "[ \t]*" between each two parts: the name,
// "=", the array kind, "[]" and the element type.
const std::array<ArrayType, 4> kArrayTypes = {{
    {"tqArrayLongint", "Type\n\ttqArrayLongint = Array[] Longint", "\ttqArrayLongint = Array[] Longint\n",
     "tqArrayLongint[ \t]*=[ \t]*Array[ \t]*\\[\\][ \t]*Longint"},
    {"tqArrayString", "Type\n\ttqArrayString = Array[] String", "\ttqArrayString = Array[] String\n",
     "tqArrayString[ \t]*=[ \t]*Array[ \t]*\\[\\][ \t]*String"},
    {"tqDynArrayLogical", "Type\n\ttqDynArrayLogical = DynArray[] Logical", "\ttqDynArrayLogical = DynArray[] Logical\n",
     "tqDynArrayLogical[ \t]*=[ \t]*DynArray[ \t]*\\[\\][ \t]*Logical"},
    {"tqDynArrayString", "Type\n\ttqDynArrayString = DynArray[] String", "\ttqDynArrayString = DynArray[] String\n",
     "tqDynArrayString[ \t]*=[ \t]*DynArray[ \t]*\\[\\][ \t]*String"},
}};

ScannerPatterns::ScannerPatterns()
    : identifier("[A-Za-z0-9_]+")
    , uses_block("uses[ \t]+objectpal")
    , type_keyword("^type")
{
    for (size_t i = 0; i < kArrayTypes.size(); ++i)
        array_declarations[i].compile(kArrayTypes[i].pattern);
}

} // namespace quillbox

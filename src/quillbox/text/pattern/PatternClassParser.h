// Reads the members of a class, after its opening "[", into a class set.
#pragma once

#include "quillbox/text/pattern/PatternNodes.h"
#include "quillbox/text/pattern/PatternReader.h"

namespace quillbox {

// Reads up to the next unescaped "]" (taken) or the end of the pattern, which
// ends an unterminated class. Members are read with escapes; letter case is
// never folded in a class.
ClassSet parse_class(PatternReader& reader);

} // namespace quillbox

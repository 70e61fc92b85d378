// The host's pattern notation and its rewriting into the library's dialect.
//
// Host patterns write "any run of characters" as "..", "any one character"
// as "@" and a tag mark as "&"; the dialect (PatternCompiler.h) spells these
// ".*", "." and "@". The rewriting is a fixed sequence of literal
// replacements, each on the result of the one before:
//
//   step  replaced  by    how many
//   1     "^^"      "^"   the first occurrence only
//   2     "++"      "+"   every occurrence
//   3     ".."      ".*"  every occurrence
//   4     "@"       "."   every occurrence
//   5     "&"       "@"   every occurrence
//
// Every replacement resumes after the text it inserted, so "..." becomes
// ".*." and "++++" becomes "++". Because step 4 runs before step 5, an "@"
// written by the caller never reaches the compiler as a tag mark.
#pragma once

#include "quillbox/text/TextString.h"

namespace quillbox {

// The dialect form of a host pattern. The result is never longer than the
// host text (no step lengthens it), so nothing is cut at the text limit.
TextString rewrite_host_pattern(const TextString& host_pattern);

} // namespace quillbox

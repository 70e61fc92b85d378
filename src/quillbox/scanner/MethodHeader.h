// Finding method headers in a Uses text: optional blanks and tabs, an
// identifier, optional blanks and tabs, "(", any characters but ")", ")".
//
// This is the pattern kMethodHeaderPattern of the library's dialect, found
// in one forward pass instead of by backtracking: the backtracking search
// takes time quadratic in the text for every "(" that no ")" follows, and the
// Uses text comes from outside. The matches are the pattern's, character
// classes included (they look at the low seven bits of a character, so
// 0xA0 counts as a blank and 0xA9 stops "[^)]*" without being a ")").
#pragma once

#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/PatternMatch.h"

#include <cstdint>

namespace quillbox {

inline constexpr const char* kMethodHeaderPattern = "[ \t]*[A-Za-z0-9_]+[ \t]*([^)]*)";

// The leftmost header starting at or after from (0..length): its position
// and length, or not found (also for a from outside the text).
PatternMatch find_method_header(const TextString& text, int16_t from);

} // namespace quillbox

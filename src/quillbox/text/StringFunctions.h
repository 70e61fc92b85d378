// StringFunctions: the module-wide state behind the QBSTRING exports, and
// the operations they perform.
//
// State:
//   working text   every call that takes a text assigns it here first and
//                  works on it; string results point into it and stay valid
//                  until the next call of any string function. Its case flag
//                  is the one lasting case setting: assignment keeps it, only
//                  set_case_sensitive changes it.
//   pattern mode   set by set_pattern_mode for exactly one call: the next
//                  count, replace, insert, remove or search clears it, unless
//                  that call returns early for an empty search text. strip,
//                  last_count and set_case_sensitive leave it alone.
//   last count     written by count and replace_all, read by last_count.
//   pattern cache  the last host pattern and its compiled Pattern.
//
// Positions at this interface count from 1; internally from 0. Null text
// pointers count as empty texts. Every text argument is copied before the
// working text changes, so an argument may be a result of an earlier call
// (a pointer into the working text itself).
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/StringFunctionsPatternCache.h"
#include "quillbox/text/TextString.h"

#include <cstdint>

namespace quillbox {

class StringFunctions {
public:
    void set_pattern_mode() { m_pattern_mode = true; }
    // Non-zero: case-sensitive; 0: case-insensitive, for every later call.
    void set_case_sensitive(int16_t flag) { m_working.set_case_sensitive(flag != 0); }
    int16_t last_count() const { return m_last_count; }

    // Occurrences (matches) of search in text, without overlap; stored as the
    // last count. An empty search gives 0 and keeps the last count.
    int16_t count(const char* text, const char* search);
    // Every occurrence (match) replaced; the number replaced becomes the last
    // count. An empty search gives an empty text, the working text untouched.
    const char* replace_all(const char* text, const char* search, const char* replacement);
    // The first occurrence (match) at or after the position-th character
    // replaced, once; nothing for a position of 0 or less.
    const char* replace(const char* text, const char* search, int16_t position, const char* replacement);
    // insertion before the position-th character (length + 1 appends); the
    // text unchanged for any other position.
    const char* insert(const char* text, const char* insertion, int16_t position);
    // count characters removed from the position-th on; the text unchanged
    // for a position of 0 or less or beyond the text.
    const char* remove(const char* text, int16_t position, int16_t count);
    // From the position-th character on: "Y" (literal) or the matched text
    // (pattern), *position set to where it was found. Not found, a position
    // of 0 or less, or a null position pointer: an empty text, *position
    // untouched.
    const char* search(const char* text, const char* search, int16_t* position);
    // Backwards, within the first *position characters (0: the whole text);
    // a negative position or a null pointer: an empty text.
    const char* reverse_search(const char* text, const char* search, int16_t* position);
    // Characters of set removed: mode 1 from the end, 0 from both ends, any
    // other mode from the start.
    const char* strip(const char* text, const char* set, int16_t mode);

    // For tests: the state the exports keep.
    bool pattern_mode() const { return m_pattern_mode; }
    const TextString& working_text() const { return m_working; }
    const PatternCache& pattern_cache() const { return m_cache; }

private:
    // Copies other (a replacement, insertion or character set; null: none)
    // into m_argument, then assigns text to the working text. The search text
    // must already be in m_search.
    void take_arguments(const char* text, const char* other);
    // Reads and clears pattern mode: the call that takes it is the one it was
    // set for.
    bool take_pattern_mode();
    const Pattern& pattern();
    // The working text as "Y" when found, else empty.
    const char* found_indicator(bool found);

    TextString m_working;
    TextString m_search;   // the search text of the current call
    TextString m_argument; // its replacement, insertion or character set
    bool m_pattern_mode = false;
    int16_t m_last_count = 0;
    PatternCache m_cache;
};

extern constinit ModuleObject<StringFunctions> g_string_functions;

} // namespace quillbox

// Helpers for the tests of the QBSTRING exports.
#pragma once

#include "frame/LibraryFixture.h"

#include <cstdint>
#include <string>

namespace strings_testing {

// What a search export returned: the text (copied at once, as a host must)
// and the position it left.
struct SearchResult {
    std::string text;
    int16_t position;
};

inline SearchResult search(const char* text, const char* sought, int16_t position)
{
    std::string result = QBSTRINGSEARCH(text, sought, &position);
    return {result, position};
}

inline SearchResult search_backwards(const char* text, const char* sought, int16_t position)
{
    std::string result = QBSTRINGSEARCHR(text, sought, &position);
    return {result, position};
}

// Literal search and pattern search of one call, as a test parameter.
enum class Mode { Literal, Pattern };

inline const char* mode_name(Mode mode)
{
    return mode == Mode::Literal ? "literal" : "pattern";
}

inline void enter(Mode mode)
{
    if (mode == Mode::Pattern)
        QBSTRINGSETREGX();
}

// 1 in literal mode, 2 in pattern mode ("@" is any character there): shows
// which mode the next call runs in, and uses that mode up.
inline int16_t probe_mode()
{
    return QBSTRINGCOUNT("a@c abc", "a@c");
}

} // namespace strings_testing

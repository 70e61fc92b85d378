// Helpers shared by the pattern tests.
#pragma once

#include "quillbox/text/pattern/Pattern.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pattern_test {

// A view of a std::string (which may hold any bytes) as a subject.
inline quillbox::PatternSubject subject(std::string_view text, bool case_sensitive = true)
{
    return {text.data(), int16_t(text.size()), case_sensitive};
}

// Node bytes written as a string, for comparisons with node_string().
inline std::string nodes(std::initializer_list<int> bytes)
{
    std::string out;
    for (int b : bytes)
        out.push_back(char(b));
    return out;
}

} // namespace pattern_test

// PatternCache: the last host pattern of the string functions and the
// Pattern compiled from its rewritten form.
//
// Host code tends to call the same pattern over many texts in a row, so the
// cache rewrites and compiles only when the host text differs from the last
// one (compared exactly, case-sensitively). A text that fails to compile is
// cached too: its Pattern stays in error and matches nothing until a
// different text arrives.
#pragma once

#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/Pattern.h"

#include <cstdint>

namespace quillbox {

class PatternCache {
public:
    // The pattern for host_pattern (host notation, see
    // StringFunctionsHostNotation.h). The reference stays valid, and the
    // pattern unchanged, until the next call with a different text.
    const Pattern& pattern_for(const TextString& host_pattern);

    // The host text of the cached pattern, as the caller gave it; empty at start.
    const TextString& host_text() const { return m_host_text; }
    // How many times a pattern has been compiled (for tests of the cache).
    int32_t compilations() const { return m_compilations; }

private:
    TextString m_host_text; // always case-sensitive: it is never re-flagged
    Pattern m_pattern;      // in error until the first compilation succeeds
    int32_t m_compilations = 0;
};

} // namespace quillbox

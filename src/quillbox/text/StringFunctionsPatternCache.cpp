#include "quillbox/text/StringFunctionsPatternCache.h"

#include "quillbox/text/StringFunctionsHostNotation.h"

namespace quillbox {

const Pattern& PatternCache::pattern_for(const TextString& host_pattern)
{
    // The cached text is case-sensitive, and compare follows the left side's
    // flag, so "A" and "a" are different patterns even for a
    // case-insensitive working text.
    if (m_host_text.compare(host_pattern) == 0)
        return m_pattern;
    m_host_text = host_pattern;
    m_pattern.compile(rewrite_host_pattern(m_host_text));
    ++m_compilations;
    return m_pattern;
}

} // namespace quillbox

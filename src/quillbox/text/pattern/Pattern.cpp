#include "quillbox/text/pattern/Pattern.h"

#include "quillbox/text/pattern/CompiledPattern.h"
#include "quillbox/text/pattern/PatternCompiler.h"
#include "quillbox/text/pattern/PatternMatcher.h"

#include <algorithm>

namespace quillbox {

Pattern::Pattern(const char* text)
{
    compile(text);
}

bool Pattern::compile(const char* text)
{
    return compile(text, -1);
}

bool Pattern::compile(const char* text, int32_t length)
{
    m_compiled.reset();
    std::string nodes;
    if (!PatternCompiler::compile(text, length, nodes))
        return false;
    m_compiled = std::make_shared<const CompiledPattern>(std::move(nodes));
    return true;
}

std::string_view Pattern::node_string() const
{
    return m_compiled ? std::string_view(m_compiled->node_string) : std::string_view();
}

PatternMatch Pattern::search(PatternSubject subject, int16_t from) const
{
    if (in_error())
        return {};
    PatternMatcher matcher(m_compiled->program, subject);
    return matcher.search(from);
}

PatternMatch Pattern::reverse_search(PatternSubject subject, int16_t last) const
{
    if (in_error() || last < -1)
        return {};
    if (last == -1 || last >= subject.length)
        last = int16_t(std::max<int>(subject.length, 0) - 1);
    subject.length = int16_t(last + 1);
    PatternMatcher matcher(m_compiled->program, subject);
    return matcher.reverse_search();
}

int16_t Pattern::count(PatternSubject subject, int16_t from) const
{
    if (in_error())
        return 0;
    PatternMatcher matcher(m_compiled->program, subject);
    return int16_t(matcher.count(from, kReplaceAllCount));
}

} // namespace quillbox

// TextTokenizer: the walk.
#include "quillbox/text/TextTokenizer.h"

namespace quillbox {

TextTokenizer::TextTokenizer(const char* text, const char* delimiters) noexcept
    : m_position(text ? text : "")
{
    for (const char* d = delimiters; d && *d; ++d)
        m_delimiter[static_cast<unsigned char>(*d)] = true;
}

bool TextTokenizer::next(TextString& token)
{
    if (*m_position == '\0')
        return false;
    while (*m_position != '\0' && is_delimiter(*m_position))
        ++m_position;
    // Reaching the end right after delimiters still yields a token: the
    // final empty one. The check above ends the walk on the next call.
    const char* start = m_position;
    while (*m_position != '\0' && !is_delimiter(*m_position))
        ++m_position;
    const auto count = m_position - start;
    token.assign(start, static_cast<int16_t>(count > TextString::kMaxLength ? TextString::kMaxLength : count));
    return true;
}

} // namespace quillbox

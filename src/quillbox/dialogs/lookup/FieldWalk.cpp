#include "quillbox/dialogs/lookup/FieldWalk.h"

#include <algorithm>
#include <cstring>

namespace quillbox {

FieldWalk::FieldWalk(const char* text, char delimiter) noexcept
    : m_position(text && *text ? text : nullptr)
    , m_delimiter(delimiter)
{
}

bool FieldWalk::next(TextString& field)
{
    if (!m_position)
        return false;
    const char* end = std::strchr(m_position, m_delimiter);
    const size_t length = end ? static_cast<size_t>(end - m_position) : std::strlen(m_position);
    // A field is a text like any other: it holds at most kMaxLength characters.
    field.assign(m_position, static_cast<int16_t>(std::min<size_t>(length, TextString::kMaxLength)));
    // The walk goes on after a tab even at the end of the text: a line that
    // ends with a tab ends with an empty field.
    m_position = end ? end + 1 : nullptr;
    return true;
}

} // namespace quillbox

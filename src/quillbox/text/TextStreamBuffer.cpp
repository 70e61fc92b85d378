// The output stream of a TextString.
#include "quillbox/text/TextStreamBuffer.h"

#include "quillbox/text/TextString.h"

namespace quillbox {

TextStreamBuffer::TextStreamBuffer(TextString& owner)
    : m_owner(owner)
    , m_stream(this)
{
}

TextStreamBuffer::int_type TextStreamBuffer::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return traits_type::not_eof(character);
    m_owner.append(traits_type::to_char_type(character));
    return character;
}

std::streamsize TextStreamBuffer::xsputn(const char_type* characters, std::streamsize count)
{
    // Appends stop at the string's limit anyway; larger blocks are consumed
    // whole so that the stream state stays good.
    std::streamsize remaining = count;
    while (remaining > 0) {
        const auto piece = static_cast<int16_t>(remaining > TextString::kMaxLength ? TextString::kMaxLength : remaining);
        m_owner.append_characters(characters, piece);
        characters += piece;
        remaining -= piece;
    }
    return count;
}

} // namespace quillbox

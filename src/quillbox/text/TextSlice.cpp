// TextSlice: effective range, extraction, assignment and comparison.
#include "quillbox/text/TextSlice.h"

#include "quillbox/text/TextSearch.h"

#include <algorithm>

namespace quillbox {

namespace {

text_search::Case case_of(const TextString& text)
{
    return text.is_case_sensitive() ? text_search::Case::Sensitive : text_search::Case::Insensitive;
}

} // namespace

TextSlice::TextSlice(TextString& string, int16_t start, int16_t length) noexcept
    : m_string(string)
    , m_start(start)
    , m_length(length)
{
}

int16_t TextSlice::effective_length() const noexcept
{
    // This test must come before the subtraction: a start of -2 in a text of 10 would otherwise
    // leave 12 characters to take. A start equal to the length passes and gives 0 below.
    if (m_start < 0 || m_start > m_string.length())
        return 0;
    // With 10 characters, start 7 and stated length 5, the clamp to 0..3 gives 3; a negative
    // stated length gives 0.
    return static_cast<int16_t>(std::clamp<int32_t>(m_length, 0, m_string.length() - m_start));
}

const char* TextSlice::characters() const noexcept
{
    return m_string.characters(m_start);
}

TextString TextSlice::to_text() const
{
    TextString text;
    // Copies only the effective characters, so the result stays valid when the sliced string
    // changes later.
    text.assign(*this);
    return text;
}

TextSlice& TextSlice::operator=(const char* text)
{
    // The stated length goes in unclamped because assign_slice limits it to what remains; a start
    // outside the string leaves the string as it was.
    m_string.assign_slice(m_start, m_length, text);
    return *this;
}

TextSlice& TextSlice::operator=(const TextString& text)
{
    // assign_slice copies safely even when text is the sliced string.
    m_string.assign_slice(m_start, m_length, text.c_str());
    return *this;
}

int TextSlice::compare(const char* text) const noexcept
{
    // For a start outside the string, characters() points at the terminator, so the slice compares
    // as an empty text. The stated length may reach past the string's end; there the terminator
    // decides.
    return text_search::compare_texts_n(characters(), text ? text : "", m_length, case_of(m_string));
}

int TextSlice::compare(const TextSlice& other) const noexcept
{
    // When the two strings differ in their case flag, swapping the operands can change the result.
    return text_search::compare_texts_n(characters(), other.characters(), std::min(m_length, other.m_length),
                                        case_of(m_string));
}

// Equality is a prefix test and so not transitive: a slice "ab" of length 2 equals both "abc" and
// "abd".
bool operator==(const TextSlice& left, const char* right) noexcept { return left.compare(right) == 0; }
bool operator!=(const TextSlice& left, const char* right) noexcept { return left.compare(right) != 0; }
bool operator<(const TextSlice& left, const char* right) noexcept { return left.compare(right) < 0; }
bool operator>(const TextSlice& left, const char* right) noexcept { return left.compare(right) > 0; }
bool operator==(const TextSlice& left, const TextSlice& right) noexcept { return left.compare(right) == 0; }
bool operator!=(const TextSlice& left, const TextSlice& right) noexcept { return left.compare(right) != 0; }
bool operator<(const TextSlice& left, const TextSlice& right) noexcept { return left.compare(right) < 0; }
bool operator>(const TextSlice& left, const TextSlice& right) noexcept { return left.compare(right) > 0; }

// Concatenations with slices: each result is a new, case-sensitive string.

TextString operator+(const TextString& left, const TextSlice& right)
{
    TextString result(left);
    // Until characters are added here, result shares left's storage; the append then builds a
    // separate representation, so left stays unchanged.
    result.append(right);
    return result;
}

TextString operator+(const TextSlice& left, const TextString& right)
{
    TextString result = left.to_text();
    result.append(right);
    return result;
}

TextString operator+(const TextSlice& left, const TextSlice& right)
{
    TextString result = left.to_text();
    result.append(right);
    return result;
}

TextString operator+(const TextSlice& left, const char* right)
{
    TextString result = left.to_text();
    result.append(right);
    return result;
}

TextString operator+(const char* left, const TextSlice& right)
{
    TextString result(left);
    result.append(right);
    return result;
}

} // namespace quillbox

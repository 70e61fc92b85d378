// PatternReader: walks the characters of a pattern text and decodes escapes.
//
// The text ends at its stated length or at its first NUL, whichever comes
// first; nothing beyond that is ever read. Escapes are decoded the same way
// for plain characters and inside classes.
#pragma once

#include <cstdint>

namespace quillbox {

class PatternReader {
public:
    // text may be null (an empty pattern); length < 0 means "up to the NUL".
    PatternReader(const char* text, int32_t length);

    bool at_end() const { return m_position >= m_length; }
    // The current character, or NUL at the end.
    uint8_t peek() const { return at_end() ? 0 : uint8_t(m_text[m_position]); }
    // The character after the current one, or NUL.
    uint8_t peek_next() const { return m_position + 1 >= m_length ? 0 : uint8_t(m_text[m_position + 1]); }
    // Takes the current character (NUL at the end, without moving).
    uint8_t next();
    // Takes one character, decoding an escape when it starts with a backslash.
    uint8_t next_with_escape();
    // Decodes the escape whose backslash has just been taken.
    uint8_t read_escape();
    int32_t length() const { return m_length; }

private:
    uint8_t read_digits(int base, int first_value);

    const char* m_text;
    int32_t m_length;   // characters before the end (the first NUL)
    int32_t m_position; // 0..m_length
};

} // namespace quillbox

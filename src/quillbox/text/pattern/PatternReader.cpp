#include "quillbox/text/pattern/PatternReader.h"

namespace quillbox {

namespace {

int digit_value(uint8_t c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

} // namespace

PatternReader::PatternReader(const char* text, int32_t length)
    : m_text(text), m_length(0), m_position(0)
{
    if (!text)
        return;
    while ((length < 0 || m_length < length) && text[m_length] != '\0')
        ++m_length;
}

uint8_t PatternReader::next()
{
    if (at_end())
        return 0;
    return uint8_t(m_text[m_position++]);
}

uint8_t PatternReader::next_with_escape()
{
    uint8_t c = next();
    return c == '\\' ? read_escape() : c;
}

// Up to three digits; first_value >= 0 is a digit already taken.
uint8_t PatternReader::read_digits(int base, int first_value)
{
    int value = first_value < 0 ? 0 : first_value;
    int taken = first_value < 0 ? 0 : 1;
    while (taken < 3 && digit_value(peek(), base) >= 0) {
        value = value * base + digit_value(next(), base);
        ++taken;
    }
    return uint8_t(value & 0xff);
}

//   \b \e \f \n \r \s \t (either case)  8 27 12 10 13 32 9
//   \x + up to 3 hex digits             low 8 bits; 0 with no digit
//   \^c                                 upper(c) - 64; "\^" at the end: '^'
//   \ + up to 3 octal digits            low 8 bits
//   \ at the very end                   a backslash
//   \ + anything else                   that character, plain
uint8_t PatternReader::read_escape()
{
    if (at_end())
        return '\\';
    uint8_t c = next();
    switch (c) {
    case 'b': case 'B': return 8;
    case 'e': case 'E': return 27;
    case 'f': case 'F': return 12;
    case 'n': case 'N': return 10;
    case 'r': case 'R': return 13;
    case 's': case 'S': return 32;
    case 't': case 'T': return 9;
    case 'x': return read_digits(16, -1);
    case '^': {
        if (at_end())
            return '^';
        uint8_t control = next();
        if (control >= 'a' && control <= 'z')
            control = uint8_t(control - 32);
        return uint8_t(control - 64);
    }
    default:
        if (c >= '0' && c <= '7')
            return read_digits(8, c - '0');
        return c;
    }
}

} // namespace quillbox

// The one converter between the layer's 8-bit text and the UTF-8 of Linux.
//
// Inside, text is Windows ANSI, code page 1252: bytes 0x00-0x7F are ASCII,
// 0xA0-0xFF are Latin-1, and 0x80-0x9F hold 27 typographic characters (the
// euro sign, curly quotes, dashes, ...). Outside (arguments, standard input
// and output, script files, the desktop's clipboard and windows) it is UTF-8.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the C1 control characters of the same value (U+0081, ...), both
// ways, so every byte round-trips and what leaves is always valid UTF-8. No
// other C1 control has a byte: 0x80-0x9F are taken by the typographic set.
//
// Converting to ANSI never guesses: a character the code page cannot hold, or
// a malformed UTF-8 sequence, is an error that names it and its byte offset.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace win {

// The code point of an ANSI byte (every byte has one, see above).
char32_t unicode_from_ansi(unsigned char byte);
// The ANSI byte of a code point; nothing when code page 1252 has none.
std::optional<unsigned char> ansi_from_unicode(char32_t code);

// Why a UTF-8 text has no ANSI form, and where.
struct ConversionError {
    enum class Kind { NotInCodePage, InvalidUtf8 };
    Kind kind = Kind::InvalidUtf8;
    size_t offset = 0;        // of the first byte of the offending sequence
    char32_t character = 0;   // NotInCodePage: the character
    std::string bytes;        // InvalidUtf8: the offending bytes (at most 4)

    // "the character U+65E5 '日' (byte 3) has no Windows-1252 form", or
    // "invalid UTF-8 (bytes 0xC3 0x28) at byte 3".
    std::string describe() const;
};

// A UTF-8 text as ANSI bytes, or the first error.
struct AnsiConversion {
    std::string text;                     // empty when there is an error
    std::optional<ConversionError> error;

    explicit operator bool() const { return !error; }
};

AnsiConversion ansi_from_utf8(std::string_view utf8);

// Decodes the UTF-8 sequence at text[offset] into code: its length in bytes,
// or 0 when the bytes there are not a well-formed sequence.
size_t decode_utf8(std::string_view text, size_t offset, char32_t& code);

// Whether text is well-formed UTF-8 (whatever its characters).
bool is_valid_utf8(std::string_view text);

// ANSI bytes as UTF-8; never fails.
std::string utf8_from_ansi(std::string_view ansi);

// The UTF-8 form of one code point (valid code points only).
std::string utf8_of(char32_t code);

} // namespace win

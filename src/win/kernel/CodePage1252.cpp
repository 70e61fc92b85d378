#include "win/kernel/CodePage1252.h"

#include <cstdio>

namespace win {
namespace {

// The code points of 0x80-0x9F; the five undefined bytes keep their C1 value.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The accepted range of the second byte after a lead byte (RFC 3629): the
// narrow ranges exclude overlong forms, surrogates and code points past U+10FFFF.
struct LeadByte {
    int length;                  // 0: not a lead byte
    unsigned char low, high;     // of the second byte
};

LeadByte lead_byte(unsigned char byte)
{
    if (byte < 0x80) return {1, 0, 0};
    if (byte < 0xC2) return {0, 0, 0}; // a continuation byte, or C0/C1 (overlong)
    if (byte < 0xE0) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte < 0xF0) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte < 0xF4) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// Decodes the sequence at utf8[offset]; its length, or 0 with error filled in.
size_t decode_one(std::string_view utf8, size_t offset, char32_t& code, ConversionError& error)
{
    const auto byte_at = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const LeadByte lead = lead_byte(byte_at(offset));
    error = {ConversionError::Kind::InvalidUtf8, offset, 0, std::string(1, utf8[offset])};
    if (lead.length == 0)
        return 0;
    code = lead.length == 1 ? byte_at(offset) : byte_at(offset) & (0x7F >> lead.length);
    for (int i = 1; i < lead.length; ++i) {
        if (offset + i >= utf8.size())
            return 0; // truncated
        const unsigned char next = byte_at(offset + i);
        error.bytes.push_back(static_cast<char>(next));
        const bool fits = i == 1 ? next >= lead.low && next <= lead.high : (next & 0xC0) == 0x80;
        if (!fits)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    return static_cast<size_t>(lead.length);
}

} // namespace

char32_t unicode_from_ansi(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

std::optional<unsigned char> ansi_from_unicode(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<unsigned char>(code);
    for (unsigned i = 0; i < 32; ++i)
        if (kHighControls[i] == code)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

std::string utf8_of(char32_t code)
{
    std::string out;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

std::string ConversionError::describe() const
{
    char buffer[32];
    if (kind == Kind::NotInCodePage) {
        std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(character));
        // A control character is named by its number only, never printed.
        const std::string shown = character < 0x20 || (character >= 0x7F && character < 0xA0)
            ? std::string()
            : " '" + utf8_of(character) + "'";
        return "the character " + std::string(buffer) + shown + " (byte " + std::to_string(offset)
            + ") has no Windows-1252 form";
    }
    std::string listed;
    for (char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%s0x%02X", listed.empty() ? "" : " ", static_cast<unsigned char>(c));
        listed += buffer;
    }
    return "invalid UTF-8 (byte" + std::string(bytes.size() > 1 ? "s " : " ") + listed + ") at byte "
        + std::to_string(offset);
}

AnsiConversion ansi_from_utf8(std::string_view utf8)
{
    AnsiConversion result;
    result.text.reserve(utf8.size());
    for (size_t offset = 0; offset < utf8.size();) {
        // ASCII needs no decoding: the common case stays a plain copy.
        if (static_cast<unsigned char>(utf8[offset]) < 0x80) {
            result.text.push_back(utf8[offset++]);
            continue;
        }
        char32_t code = 0;
        ConversionError error;
        const size_t length = decode_one(utf8, offset, code, error);
        std::optional<unsigned char> byte = length ? ansi_from_unicode(code) : std::nullopt;
        if (!byte) {
            if (length)
                error = {ConversionError::Kind::NotInCodePage, offset, code, {}};
            result.text.clear();
            result.error = error;
            return result;
        }
        result.text.push_back(static_cast<char>(*byte));
        offset += length;
    }
    return result;
}

size_t decode_utf8(std::string_view text, size_t offset, char32_t& code)
{
    ConversionError ignored;
    return offset < text.size() ? decode_one(text, offset, code, ignored) : 0;
}

bool is_valid_utf8(std::string_view text)
{
    for (size_t offset = 0; offset < text.size();) {
        char32_t code = 0;
        ConversionError ignored;
        const size_t length = static_cast<unsigned char>(text[offset]) < 0x80 ? 1 : decode_one(text, offset, code, ignored);
        if (length == 0)
            return false;
        offset += length;
    }
    return true;
}

std::string utf8_from_ansi(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) {
        if (static_cast<unsigned char>(c) < 0x80)
            out.push_back(c);
        else
            out += utf8_of(unicode_from_ansi(static_cast<unsigned char>(c)));
    }
    return out;
}

} // namespace win

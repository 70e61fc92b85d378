#include "win/kernel/NameEncoding.h"

#include <array>

namespace win {
namespace {

// Code points of 0x80..0x9F; 0 marks the undefined bytes. 0xA0..0xFF are
// the same code points as the bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t code_point_of(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

int ansi_of(char32_t code_point)
{
    if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF))
        return static_cast<int>(code_point);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == code_point)
            return static_cast<int>(0x80 + i);
    return kNotAnsi;
}

// Decodes one UTF-8 character at text[at]; the length consumed is 1 for an
// invalid sequence, which decodes as nothing.
std::optional<char32_t> decode(std::string_view text, size_t at, size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    length = 1;
    if (lead < 0x80)
        return lead;
    size_t count = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (count == 0 || lead > 0xF4 || at + count > text.size())
        return std::nullopt;
    char32_t value = lead & (0x7F >> count);
    for (size_t i = 1; i < count; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[count] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    length = count;
    return value;
}

void encode(char32_t value, std::string& out)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (value >> 12));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

} // namespace

std::vector<int> ansi_characters(std::string_view host_name)
{
    std::vector<int> characters;
    characters.reserve(host_name.size());
    for (size_t at = 0, length = 0; at < host_name.size(); at += length) {
        std::optional<char32_t> value = decode(host_name, at, length);
        characters.push_back(value ? ansi_of(*value) : kNotAnsi);
    }
    return characters;
}

std::optional<std::string> host_name_to_ansi(std::string_view host_name)
{
    std::string ansi;
    ansi.reserve(host_name.size());
    for (int character : ansi_characters(host_name)) {
        if (character == kNotAnsi)
            return std::nullopt;
        ansi += static_cast<char>(character);
    }
    return ansi;
}

std::optional<std::string> ansi_name_to_host(std::string_view ansi_name)
{
    std::string host;
    host.reserve(ansi_name.size());
    for (char c : ansi_name) {
        char32_t value = code_point_of(static_cast<unsigned char>(c));
        if (value == 0 && c != '\0')
            return std::nullopt;
        encode(value, host);
    }
    return host;
}

} // namespace win

#include "win/kernel/NameEncoding.h"

#include "win/kernel/CodePage1252.h"

namespace win {

std::vector<int> ansi_characters(std::string_view host_name)
{
    std::vector<int> characters;
    characters.reserve(host_name.size());
    for (size_t at = 0; at < host_name.size();) {
        char32_t code = 0;
        const size_t length = decode_utf8(host_name, at, code);
        const std::optional<unsigned char> byte = length ? ansi_from_unicode(code) : std::nullopt;
        characters.push_back(byte ? *byte : kNotAnsi);
        at += length ? length : 1; // each byte of a malformed sequence counts as one character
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
    return utf8_from_ansi(ansi_name);
}

} // namespace win

// Case folding of DOS file names in code page 1252, as Windows upper-cases
// ANSI text: a-z, the accented small letters 0xE0..0xFE (not 0xF7, the
// division sign), and the four small letters of 0x80..0x9F and 0xFF whose
// capitals sit elsewhere (š Š, œ Œ, ž Ž, ÿ Ÿ). ß has no capital and stays.
#pragma once

#include <string>
#include <string_view>

namespace win {

constexpr char ansi_fold_upper(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    switch (byte) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
    }
}

inline std::string ansi_upper(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper)
        c = ansi_fold_upper(c);
    return upper;
}

inline bool equal_names(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ansi_fold_upper(a[i]) != ansi_fold_upper(b[i]))
            return false;
    return true;
}

} // namespace win

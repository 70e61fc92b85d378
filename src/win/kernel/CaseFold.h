// ASCII case folding for the kernel's names: profile sections and keys, DOS
// file names and drive letters. Bytes above 127 compare exactly, since the
// layer keeps every file's encoding as bytes and knows no code page.
#pragma once

#include <string>
#include <string_view>

namespace win {

constexpr char fold_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool equal_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold_upper(a[i]) != fold_upper(b[i]))
            return false;
    return true;
}

inline std::string upper_case(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        c = fold_upper(c);
    return result;
}

// Blanks that surround profile values and keys.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

inline std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace win

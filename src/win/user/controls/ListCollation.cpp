// Sort keys for list items: each character maps to a primary weight (its
// class and base letter) and a secondary weight (the accent). Two texts are
// compared on their primary weights first, then on the secondary ones, so an
// accent only decides between texts that are otherwise equal.
#include "win/user/controls/ListCollation.h"

#include <array>

namespace win::controls {
namespace {

struct Weights {
    unsigned short primary;
    unsigned char secondary;
};

// Classes in their sort order: symbols, digits, letters.
constexpr unsigned short kSymbolBase = 0;
constexpr unsigned short kDigitBase = 0x100;
constexpr unsigned short kLetterBase = 0x200;

// The base letter of an ANSI letter (in lower case), or 0 for a non-letter.
char base_letter(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c);
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c - 'A' + 'a');
    // Code page 1252 letters above 127, upper and lower case alike.
    static constexpr char kHigh[] =
        // 0x80 .. 0x9F
        "\0\0\0f\0\0\0\0\0\0s\0o\0z\0"
        "\0\0\0\0\0\0\0\0\0\0s\0o\0zy"
        // 0xA0 .. 0xBF: symbols only
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
        // 0xC0 .. 0xDF
        "aaaaaaaceeeeiiii"
        "dnooooo\0ouuuuyts"
        // 0xE0 .. 0xFF
        "aaaaaaaceeeeiiii"
        "dnooooo\0ouuuuyty";
    static_assert(sizeof(kHigh) == 129);
    return c >= 0x80 ? kHigh[c - 0x80] : '\0';
}

Weights weights_of(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c >= '0' && c <= '9')
        return {static_cast<unsigned short>(kDigitBase + c), 0};
    if (const char base = base_letter(c))
        return {static_cast<unsigned short>(kLetterBase + static_cast<unsigned char>(base)),
                static_cast<unsigned char>(fold_ansi_lower(ch))};
    // Superscript digits read as digits, after the plain one.
    if (c == 0xB9 || c == 0xB2 || c == 0xB3) {
        const char digit = c == 0xB9 ? '1' : static_cast<char>('0' + (c - 0xB0));
        return {static_cast<unsigned short>(kDigitBase + digit), c};
    }
    return {static_cast<unsigned short>(kSymbolBase + c), 0};
}

int compare_level(std::string_view a, std::string_view b, bool primary)
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const Weights wa = weights_of(a[i]);
        const Weights wb = weights_of(b[i]);
        const int da = primary ? wa.primary : wa.secondary;
        const int db = primary ? wb.primary : wb.secondary;
        if (da != db)
            return da < db ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return 0;
}

} // namespace

char fold_ansi_lower(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c + ('a' - 'A'));
    // À..Þ except × fold to à..þ; Š Œ Ž and Ÿ to their small letters.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<char>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E)
        return static_cast<char>(c + 0x10);
    if (c == 0x9F)
        return static_cast<char>(0xFF);
    return ch;
}

char fold_ansi_upper(char ch)
{
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - ('a' - 'A'));
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<char>(c - 0x20);
    if (c == 0x9A || c == 0x9C || c == 0x9E)
        return static_cast<char>(c - 0x10);
    if (c == 0xFF)
        return static_cast<char>(0x9F);
    return ch;
}

int compare_list_text(std::string_view a, std::string_view b)
{
    if (const int by_letter = compare_level(a, b, true))
        return by_letter;
    return compare_level(a, b, false);
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (fold_ansi_lower(text[i]) != fold_ansi_lower(prefix[i]))
            return false;
    return true;
}

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && starts_with_ignoring_case(a, b);
}

} // namespace win::controls

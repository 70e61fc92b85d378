#include "quillbox/scanner/MethodHeader.h"

namespace quillbox {
namespace {

// Class membership as the pattern engine tests it: by the low seven bits.
bool is_blank(unsigned char c)
{
    c &= 0x7F;
    return c == ' ' || c == '\t';
}

bool is_identifier(unsigned char c)
{
    c &= 0x7F;
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

// The greedy closures never give anything back here: blanks, identifier
// characters and "(" are disjoint, and "[^)]*" stops at the first character
// whose low seven bits are ")", where the match ends if that is ")" itself
// and fails otherwise. So a start q either matches at once or fails, and a
// failed start also fails for every start up to the end of its identifier.
PatternMatch find_method_header(const TextString& text, int16_t from)
{
    const auto* s = reinterpret_cast<const unsigned char*>(text.c_str());
    const int32_t n = text.length();
    if (from < 0 || from > n)
        return {};
    int32_t close_from = -1; // the last scan for ")": [close_from, close_at)
    int32_t close_at = -1;   // held none; close_at is the stop (n: none)
    for (int32_t q = from; q < n;) {
        int32_t i = q;
        while (i < n && is_blank(s[i]))
            ++i;
        const int32_t name = i;
        while (i < n && is_identifier(s[i]))
            ++i;
        if (i == name) {
            q = name + 1;
            continue;
        }
        const int32_t name_end = i;
        while (i < n && is_blank(s[i]))
            ++i;
        if (i < n && s[i] == '(') {
            int32_t j = i + 1;
            if (j >= close_from && j <= close_at) {
                j = close_at;
            } else {
                while (j < n && (s[j] & 0x7F) != ')')
                    ++j;
                close_from = i + 1;
                close_at = j;
            }
            if (j == n)
                return {}; // no ")" anywhere further on
            if (s[j] == ')')
                return {static_cast<int16_t>(q), static_cast<int16_t>(j - q + 1), static_cast<int16_t>(q)};
        }
        q = name_end;
    }
    return {};
}

} // namespace quillbox

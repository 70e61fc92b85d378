// Literal search and comparison over raw characters, shared by TextString
// and TextSlice.
//
// Case folding touches ASCII letters only; bytes above 127 always compare
// exactly. A case-insensitive search matches as if both texts were
// lower-cased; a case-insensitive comparison folds a-z to A-Z, so for
// ordering the underscore sorts after Z. Internal to the text engine.
#pragma once

#include <array>
#include <cstdint>

namespace quillbox::text_search {

enum class Case : bool { Sensitive = false, Insensitive = true };

// ASCII-only fold tables (index by unsigned char): letters from..from+25
// become to..to+25, every other byte stays itself.
constexpr std::array<unsigned char, 256> make_fold_table(char from, char to)
{
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>(c);
    for (int c = 0; c < 26; ++c)
        table[static_cast<unsigned char>(from + c)] = static_cast<unsigned char>(to + c);
    return table;
}
inline constexpr auto kLowerTable = make_fold_table('A', 'a');
inline constexpr auto kUpperTable = make_fold_table('a', 'A');

// The first occurrence of needle[0, needle_length) that starts in
// [from, length - needle_length], or -1. needle_length >= 1 and
// 0 <= from <= length. Allocates nothing.
int32_t find_forward(const char* text, int32_t length, int32_t from,
                     const char* needle, int32_t needle_length, Case mode) noexcept;

// The last occurrence that starts at or before start (start <= length -
// needle_length, needle_length >= 1), or -1.
int32_t find_backward(const char* text, int32_t start, const char* needle,
                      int32_t needle_length, Case mode) noexcept;

// True when the n characters at a and b are equal under mode.
bool equal_characters(const char* a, const char* b, int32_t n, Case mode) noexcept;

// strcmp and strncmp under mode: negative, 0 or positive.
int compare_texts(const char* a, const char* b, Case mode) noexcept;
int compare_texts_n(const char* a, const char* b, int32_t n, Case mode) noexcept;

} // namespace quillbox::text_search

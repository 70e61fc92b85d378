// Literal search and comparison over raw characters, shared by TextString
// and TextSlice.
//
// Case folding touches ASCII letters only; bytes above 127 always compare
// exactly. A case-insensitive search matches as if both texts were
// lower-cased; a case-insensitive comparison folds a-z to A-Z, so for
// ordering the underscore sorts after Z. Internal to the text engine.
#pragma once

#include "quillbox/text/TextScan.h"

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

// Repeated forward search for one needle (find, count, replace): the probes
// are prepared once, and what the search learns about the text (whether the
// first character is frequent) carries over from one call to the next.
class Finder {
public:
    // needle_length >= 1; needle must stay alive while the finder is used.
    Finder(const char* needle, int32_t needle_length, Case mode) noexcept;
    // The first occurrence that starts in [from, length - needle_length],
    // or -1; 0 <= from. Allocates nothing.
    int32_t next(const char* text, int32_t length, int32_t from) noexcept;
    // As next, for a finder used once: one count of the first character in
    // the bytes from from tells at once whether it is frequent, where next
    // would learn it from three jumps. A finder used again keeps to next,
    // whose rule counts only false candidates: the needle's own occurrences
    // do not make the jumps slow.
    int32_t first(const char* text, int32_t length, int32_t from) noexcept;
    // How many occurrences start in [from, length - needle_length] without
    // overlapping (each one after the end of the one before); 0 <= from.
    int32_t count(const char* text, int32_t length, int32_t from) noexcept;
    // The starts of the occurrences count would count, leftmost first, until
    // capacity of them are written to positions; returns how many were.
    int32_t collect(const char* text, int32_t length, int32_t from, int32_t* positions, int32_t capacity) noexcept;

private:
    text_scan::PairSearch pair_search() const noexcept;

    const char* m_needle;
    int32_t m_length;
    Case m_mode;
    text_scan::Probe m_first;
    text_scan::Probe m_last;
    int32_t m_middle_offset; // the rarest character between them, or 0
    bool m_dense = false;
    int32_t m_misses = 0;  // false candidates of the first character
    int32_t m_scanned = 0; // bytes passed while looking for them
};

// How many characters in [from, length) equal c under mode.
int32_t count_character(const char* text, int32_t from, int32_t length, char c, Case mode) noexcept;

// The first occurrence of needle[0, needle_length) that starts in
// [from, length - needle_length], or -1. needle_length >= 1 and
// 0 <= from <= length. Allocates nothing.
int32_t find_forward(const char* text, int32_t length, int32_t from,
                     const char* needle, int32_t needle_length, Case mode) noexcept;

// The last occurrence that starts at or before start (start <= length -
// needle_length, needle_length >= 1), or -1.
int32_t find_backward(const char* text, int32_t start, const char* needle,
                      int32_t needle_length, Case mode) noexcept;

// True when the n characters at a and b are equal under mode. Inline: it
// runs once per candidate, and the middles it compares are mostly short.
inline bool equal_characters(const char* a, const char* b, int32_t n, Case mode) noexcept
{
    const auto* x = reinterpret_cast<const unsigned char*>(a);
    const auto* y = reinterpret_cast<const unsigned char*>(b);
    if (mode == Case::Sensitive) {
        for (int32_t i = 0; i < n; ++i) {
            if (x[i] != y[i])
                return false;
        }
        return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (kLowerTable[x[i]] != kLowerTable[y[i]])
            return false;
    }
    return true;
}

// strcmp and strncmp under mode: negative, 0 or positive.
int compare_texts(const char* a, const char* b, Case mode) noexcept;
int compare_texts_n(const char* a, const char* b, int32_t n, Case mode) noexcept;

} // namespace quillbox::text_search

// TextSlice: a view of part of a TextString, for extracting, comparing and
// replacing. It holds a start, a stated length and a reference to the
// string, copies nothing, and must not outlive the string.
//
// The effective length is the smaller of the stated length and what remains
// of the string from the start, and never less than 0 (a start outside the
// string gives 0).
#pragma once

#include "quillbox/text/TextString.h"

#include <cstdint>

namespace quillbox {

class TextSlice {
public:
    TextSlice(TextString& string, int16_t start, int16_t length) noexcept;
    // A slice of a temporary would dangle at once.
    TextSlice(TextString&& string, int16_t start, int16_t length) = delete;
    TextSlice(const TextSlice&) noexcept = default;
    // Assigning one slice to another would be ambiguous (rebind or replace?).
    TextSlice& operator=(const TextSlice&) = delete;

    int16_t start() const noexcept { return m_start; }
    int16_t length() const noexcept { return m_length; } // as stated
    int16_t effective_length() const noexcept;
    TextString& string() const noexcept { return m_string; }
    // The characters from the start on (an empty text for a start outside
    // the string); the first effective_length() of them are the slice's.
    const char* characters() const noexcept;

    // A new, case-sensitive string holding the effective characters.
    TextString to_text() const;

    // Slice assignment: replaces the effective characters in the string with
    // text (null: empty); see TextString::assign_slice.
    TextSlice& operator=(const char* text);
    TextSlice& operator=(const TextString& text);

    // strncmp over the stated length, folding case when the string is
    // case-insensitive: a slice equals every text that begins with its
    // characters. Negative, 0 or positive.
    int compare(const char* text) const noexcept;
    // Two slices over the shorter of their stated lengths; the left slice's
    // string decides about case.
    int compare(const TextSlice& other) const noexcept;

private:
    TextString& m_string;
    int16_t m_start;
    int16_t m_length;
};

bool operator==(const TextSlice& left, const char* right) noexcept;
bool operator!=(const TextSlice& left, const char* right) noexcept;
bool operator<(const TextSlice& left, const char* right) noexcept;
bool operator>(const TextSlice& left, const char* right) noexcept;
bool operator==(const TextSlice& left, const TextSlice& right) noexcept;
bool operator!=(const TextSlice& left, const TextSlice& right) noexcept;
bool operator<(const TextSlice& left, const TextSlice& right) noexcept;
bool operator>(const TextSlice& left, const TextSlice& right) noexcept;

} // namespace quillbox

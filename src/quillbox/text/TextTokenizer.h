// TextTokenizer: one walk over a NUL-terminated text, split at a set of
// delimiter characters.
//
// Leading delimiters and runs of delimiters yield no empty token; a text
// that ends with delimiters yields one final empty token; an empty text
// yields none. It reads the caller's characters in place: the text must
// stay alive and unchanged while the walk lasts. The delimiter set is read
// once, at construction.
#pragma once

#include "quillbox/text/TextString.h"

namespace quillbox {

class TextTokenizer {
public:
    // A null text counts as empty; a null delimiter set as no delimiters.
    TextTokenizer(const char* text, const char* delimiters) noexcept;

    // True with the next token copied into token; false when the walk is over
    // (token then keeps its value).
    bool next(TextString& token);

private:
    bool is_delimiter(char c) const noexcept { return m_delimiter[static_cast<unsigned char>(c)]; }

    const char* m_position;
    bool m_delimiter[256] = {};
};

} // namespace quillbox

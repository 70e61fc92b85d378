// Control texts as statics, buttons and group boxes show them: the "&"
// mnemonic prefix ("&&" for a literal "&") and the word-wrapped lines of a
// static text control.
#pragma once

#include "win/user/controls/EditModel.h"

#include <string>
#include <string_view>
#include <vector>

namespace win::controls {

enum class Prefix { Mnemonic, Literal }; // Literal: SS_NOPREFIX

// A text with its prefixes removed, and the index of the character to
// underline (-1: none; the first mnemonic when there are several).
struct ShownText {
    std::string text;
    int underline = -1;
};
ShownText shown_text(std::string_view text, Prefix prefix = Prefix::Mnemonic);

// The mnemonic character (lower case, ANSI), or 0 when the text has none.
char mnemonic_of(std::string_view text);

enum class Wrap { Words, None };

// One line of a laid-out text: text[start, end).
struct TextSpan {
    int start = 0;
    int end = 0;
};

// Splits text into lines at "\r\n", "\n" and, with Wrap::Words and a width
// above 0, at the last blank that fits in width pixels (a word longer than
// the width is broken inside). Always at least one line.
std::vector<TextSpan> wrap_lines(std::string_view text, int width, const CharMeasure& measure, Wrap wrap);

} // namespace win::controls

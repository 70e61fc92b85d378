// How list boxes and combo boxes compare item texts.
//
// Sorted lists order their items the way Windows orders list items: letter
// case is ignored, punctuation and other symbols come before digits, digits
// before letters, and the accented letters of the ANSI code page sit beside
// their base letter (unaccented first). So "_x" sorts before "a", "b" before
// "B2" only by what follows, and "é" between "e" and "f".
//
// Searches (LB_FINDSTRING, LB_SELECTSTRING, LB_FINDSTRINGEXACT) only fold
// case, A-Z to a-z and the ANSI accented capitals to their small letters;
// they do not treat "é" as "e".
#pragma once

#include <string_view>

namespace win::controls {

// The small letter of an ANSI character, or the character itself.
char fold_ansi_lower(char c);
// The capital letter of an ANSI character, or the character itself.
char fold_ansi_upper(char c);

// < 0, 0 or > 0 as a sorts before, with or after b in a sorted list.
// Texts that differ only in letter case compare equal.
int compare_list_text(std::string_view a, std::string_view b);

// True when text begins with prefix, ignoring case; every text begins with
// the empty prefix.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);

// True when both texts are equal ignoring case.
bool equals_ignoring_case(std::string_view a, std::string_view b);

} // namespace win::controls
